#include "window_placement.h"

namespace quillory {

TWindowPlacement PlaceWindow(const QRect& available, const QMargins& frame, const QSize& design) {
    const QRect inside = available - frame;
    if (design.width() > inside.width() || design.height() > inside.height()) {
        return {true, inside};
    }
    // An odd pixel left over goes to the right and the bottom.
    const QPoint corner = inside.topLeft() + QPoint((inside.width() - design.width()) / 2,
                                                    (inside.height() - design.height()) / 2);
    return {false, QRect(corner, design)};
}

}  // namespace quillory
