#include "fitting_text.h"

#include <algorithm>

namespace quillory {

QString FittingText(const QString& text, qsizetype room) {
    qsizetype length = std::clamp<qsizetype>(room, 0, text.size());
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate() &&
        text.at(length).isLowSurrogate()) {
        --length;
    }
    return text.left(length);
}

}  // namespace quillory
