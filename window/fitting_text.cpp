#include "fitting_text.h"

#include <algorithm>

namespace quillory {

qsizetype Room(qsizetype limit, qsizetype held, qsizetype replaced) {
    return std::max<qsizetype>(0, limit - (held - replaced));
}

bool TypesText(const QKeyEvent& event, bool takesLineBreaks) {
    const QString typed = event.text();
    if (typed.isEmpty() || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return false;
    }
    return typed.at(0).category() != QChar::Other_Control ||
           (takesLineBreaks && typed == QLatin1String("\r"));
}

QString FittingText(const QString& text, qsizetype room) {
    qsizetype length = std::clamp<qsizetype>(room, 0, text.size());
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate() &&
        text.at(length).isLowSurrogate()) {
        --length;
    }
    return text.left(length);
}

std::unique_ptr<QInputMethodEvent> FittingCommit(const QInputMethodEvent& event, qsizetype room) {
    room += event.replacementLength();
    if (event.commitString().size() <= room) {
        return nullptr;
    }
    auto cut = std::make_unique<QInputMethodEvent>(event.preeditString(), event.attributes());
    cut->setCommitString(FittingText(event.commitString(), room), event.replacementStart(),
                         event.replacementLength());
    return cut;
}

}  // namespace quillory
