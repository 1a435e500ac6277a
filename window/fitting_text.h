// How much of a pasted or typed text a box with `room` UTF-16 code units left takes: as much as fits, on
// whole characters, never half of a surrogate pair; and an input method's commit cut the same way.
#pragma once

#include <QInputMethodEvent>
#include <QString>

#include <memory>

namespace quillory {

[[nodiscard]] QString FittingText(const QString& text, qsizetype room);

// The event with its commit cut to fit the room and the characters that it replaces; none where it fits
// whole.
[[nodiscard]] std::unique_ptr<QInputMethodEvent> FittingCommit(const QInputMethodEvent& event,
                                                               qsizetype room);

}  // namespace quillory
