// The one rule for how much a text box takes, shared by the one-line and the multi-line boxes: the room a
// box has left, which key presses type text, how much of a pasted, dropped or typed text fits that room (as
// much as fits, on whole characters, never half of a surrogate pair), and an input method's commit cut the
// same way. Sizes are in UTF-16 code units, as Qt's boxes count them.
#pragma once

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QString>

#include <memory>

namespace quillory {

// The room left in a box that holds `held` of its `limit`, once the `replaced` characters that new text
// takes the place of (its selection) are gone; never below nothing.
[[nodiscard]] qsizetype Room(qsizetype limit, qsizetype held, qsizetype replaced);

// Whether the key press types its text into a box: any text but a control character, with neither Ctrl nor
// Alt held; in a box that takes line breaks, Return's too. Shortcuts, movement, Tab, Delete and Backspace do
// not type.
[[nodiscard]] bool TypesText(const QKeyEvent& event, bool takesLineBreaks);

[[nodiscard]] QString FittingText(const QString& text, qsizetype room);

// The event with its commit cut to fit the room and the characters that it replaces; none where it fits
// whole.
[[nodiscard]] std::unique_ptr<QInputMethodEvent> FittingCommit(const QInputMethodEvent& event,
                                                               qsizetype room);

}  // namespace quillory
