// SPDX-License-Identifier: MIT
#include "window_placement.h"

namespace quillory {

TWindowPlacement PlaceWindow(const QRect& available, const QMargins& frame, const QSize& design,
                             int menuBarHeight) {
    const QRect inside = available - frame;
    const QSize window = design + QSize(0, menuBarHeight);
    if (window.width() > inside.width() || window.height() > inside.height()) {
        return {true, inside};
    }
    // An odd pixel left over goes to the right and the bottom.
    const QPoint corner = inside.topLeft() + QPoint((inside.width() - window.width()) / 2,
                                                    (inside.height() - window.height()) / 2);
    return {false, QRect(corner, window)};
}

}  // namespace quillory
