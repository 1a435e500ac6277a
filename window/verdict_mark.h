// A count's verdict as the window draws it in its guess box: a mark told by its shape, a tick, a cross or a
// question mark.
#pragma once

#include <QIcon>

#include "commands.h"

class QWidget;

namespace quillory {

// The mark for a tested verdict, drawn at any size in the box's own text colour, so that it reads in any
// palette and at any scale; a null icon for NotTested.
[[nodiscard]] QIcon VerdictMark(TCountVerdict verdict, const QWidget* box);

}  // namespace quillory
