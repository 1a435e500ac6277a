// SPDX-License-Identifier: MIT
#include "fitting_text.h"

#include <algorithm>

namespace quillory {
namespace {

// Whether a character starts at `at`, the next one, or the text's end: not where a pair's low surrogate
// follows its high one.
bool StartsCharacter(QStringView text, qsizetype at) {
    return at == 0 || at >= text.size() || !text.at(at).isLowSurrogate() ||
           !text.at(at - 1).isHighSurrogate();
}

}  // namespace

qsizetype CharacterCount(QStringView text) {
    qsizetype pairs = 0;
    for (qsizetype at = 1; at < text.size(); ++at) {
        pairs += StartsCharacter(text, at) ? 0 : 1;
    }
    return text.size() - pairs;
}

qsizetype Room(qsizetype limit, QStringView held, qsizetype from, qsizetype to) {
    const qsizetype kept = CharacterCount(held.first(from)) + CharacterCount(held.sliced(to));
    return std::max<qsizetype>(0, limit - kept);
}

bool TypesText(const QKeyEvent& event, bool takesLineBreaks) {
    const QString typed = event.text();
    if (typed.isEmpty()) {
        return false;
    }
    // As Qt's boxes take a key's text: a formatting character (a joiner or a direction mark) with any keys
    // held, as some keyboards type them with Ctrl+Shift; else nothing with Ctrl or Ctrl+Shift alone, which
    // make shortcuts, but text with Alt, and with AltGr (Ctrl+Alt), which types a keyboard's third letters.
    const QChar first = typed.at(0);
    if (first.category() == QChar::Other_Format) {
        return true;
    }
    const Qt::KeyboardModifiers held = event.modifiers();
    if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return false;
    }
    return first.category() != QChar::Other_Control || (takesLineBreaks && typed == QLatin1String("\r"));
}

QString FittingText(const QString& text, qsizetype room) {
    // Walks no further than the room, however long the text: a paste may be many megabytes.
    qsizetype length = 0;
    for (qsizetype characters = 0; length < text.size(); ++length) {
        if (StartsCharacter(text, length) && characters++ == room) {
            break;
        }
    }
    return text.left(length);
}

std::unique_ptr<QInputMethodEvent> FittingCommit(const QInputMethodEvent& event, qsizetype limit,
                                                 QStringView held, qsizetype selectionStart,
                                                 qsizetype selectionEnd) {
    const qsizetype committed = CharacterCount(event.commitString());
    // What the commit replaces only adds to the room that the selection leaves.
    if (committed <= Room(limit, held, selectionStart, selectionEnd)) {
        return nullptr;
    }
    // As Qt's boxes do: the selection goes, the cursor stays where it began, and the replaced part is
    // counted from there.
    QString rest = held.toString();
    rest.remove(selectionStart, selectionEnd - selectionStart);
    const qsizetype from = std::clamp<qsizetype>(selectionStart + event.replacementStart(), 0, rest.size());
    const qsizetype to = std::clamp<qsizetype>(from + event.replacementLength(), from, rest.size());
    const qsizetype room = Room(limit, rest, from, to);
    if (committed <= room) {
        return nullptr;
    }
    auto cut = std::make_unique<QInputMethodEvent>(event.preeditString(), event.attributes());
    cut->setCommitString(FittingText(event.commitString(), room), event.replacementStart(),
                         event.replacementLength());
    return cut;
}

}  // namespace quillory
