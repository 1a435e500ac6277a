// SPDX-License-Identifier: MIT
// The one rule for how much a text box takes, shared by the one-line and the multi-line boxes: the room a
// box has left, which key presses type text, how much of a pasted, dropped or typed text fits that room (as
// much as fits, on whole characters, never half of a surrogate pair), and an input method's commit cut the
// same way. Sizes are in characters, as the cut line says and the engine counts them: Unicode code points, a
// surrogate pair one and a lone surrogate, which reaches the engine as U+FFFD, one too. Positions are Qt's,
// in UTF-16 code units.
#pragma once

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QString>
#include <QStringView>

#include <memory>

namespace quillory {

[[nodiscard]] qsizetype CharacterCount(QStringView text);

// The room left in a box of `limit` characters that holds `held`, once the part of it from `from` to `to`
// that new text takes the place of (its selection) is gone; never below nothing.
[[nodiscard]] qsizetype Room(qsizetype limit, QStringView held, qsizetype from, qsizetype to);

// Whether the key press types its text into a box, as Qt's boxes judge it: any text but a control
// character, unless Ctrl or Ctrl+Shift alone is held, but a formatting character whatever is held; with Alt
// and with AltGr (Ctrl+Alt) too; in a box that takes line breaks, Return's too. Shortcuts, movement, Tab,
// Delete and Backspace do not type.
[[nodiscard]] bool TypesText(const QKeyEvent& event, bool takesLineBreaks);

// The start of text that holds at most `room` characters.
[[nodiscard]] QString FittingText(const QString& text, qsizetype room);

// The event with its commit cut to fit a box of `limit` characters that holds `held` with its selection
// from `selectionStart` to `selectionEnd` (both the cursor where none): the selection goes first, then the
// characters that the commit replaces about the cursor. None where it fits whole.
[[nodiscard]] std::unique_ptr<QInputMethodEvent> FittingCommit(const QInputMethodEvent& event,
                                                               qsizetype limit, QStringView held,
                                                               qsizetype selectionStart,
                                                               qsizetype selectionEnd);

}  // namespace quillory
