// SPDX-License-Identifier: MIT
// Where the window opens: at its designed size, the menu bar above the design, its frame centred in the
// screen's available area, where that size and the frame fit there; maximised otherwise, so that the window
// manager or compositor fits it to the area, panels left out, and the design's scroll bars reach the rest. A
// pure function of its arguments.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace quillory {

struct TWindowPlacement {
    bool maximised = false;
    QRect client;  // the window's inside, where it is not maximised; also the size to ask for before it is
};

// menuBarHeight is the height of the menu bar in the window, 0 where the desktop shows it elsewhere.
[[nodiscard]] TWindowPlacement PlaceWindow(const QRect& available, const QMargins& frame, const QSize& design,
                                           int menuBarHeight);

}  // namespace quillory
