// SPDX-License-Identifier: MIT
#include "well_formed_utf8.h"

namespace quillory {

std::string WellFormedUtf8(const QString& text) {
    QString wellFormed = text;
    for (qsizetype at = 0; at < wellFormed.size(); ++at) {
        const QChar unit = wellFormed.at(at);
        if (unit.isHighSurrogate() && at + 1 < wellFormed.size() && wellFormed.at(at + 1).isLowSurrogate()) {
            ++at;
        } else if (unit.isSurrogate()) {
            wellFormed[at] = QChar::ReplacementCharacter;
        }
    }
    return wellFormed.toStdString();
}

}  // namespace quillory
