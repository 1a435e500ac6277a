// A count's verdict as the window shows it in its guess box: a mark drawn by shape (a tick, a cross or a
// question mark) and the words of its tooltip and accessible description.
#pragma once

#include <QIcon>
#include <QString>

#include "commands.h"

class QWidget;

namespace quillory {

// The mark for a tested verdict, drawn at any size in the box's own text colour, so that it reads in any
// palette and at any scale; a null icon for NotTested.
[[nodiscard]] QIcon VerdictMark(TCountVerdict verdict, const QWidget* box);

// "This count holds", "This count does not hold", "Not a number from 0 to 99", or empty for NotTested.
[[nodiscard]] QString VerdictText(TCountVerdict verdict);

}  // namespace quillory
