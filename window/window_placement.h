// Where the window opens: at the design's size, its frame centred in the screen's available area, where the
// design and the frame fit there; maximised otherwise, so that the window manager or compositor fits it to
// the area, panels left out, and the design's scroll bars reach the rest. A pure function of its arguments.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace quillory {

struct TWindowPlacement {
    bool maximised = false;
    QRect client;  // the window's inside, where it is not maximised; also the size to ask for before it is
};

[[nodiscard]] TWindowPlacement PlaceWindow(const QRect& available, const QMargins& frame,
                                           const QSize& design);

}  // namespace quillory
