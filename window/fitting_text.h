// How much of a pasted or typed text a box with `room` UTF-16 code units left takes: as much as fits, on
// whole characters, never half of a surrogate pair.
#pragma once

#include <QString>

namespace quillory {

[[nodiscard]] QString FittingText(const QString& text, qsizetype room);

}  // namespace quillory
