// SPDX-License-Identifier: MIT
// The edges that show the window's controls in any colour scheme, worked out in one place for every control
// that draws one: a frame, or a button's outline, one device pixel wide in the outline colour, which stands
// out from the window and the box's fill or the button's face; a focus ring, two device pixels wide in the
// focus colour, which stands out from the window, from what the ring lies on and from the control's frame
// (readable_colour.h). Each is drawn on whole device pixels (device_pixel_edge.h).
#pragma once

#include <QColor>
#include <QPalette>

class QPainter;
class QRect;
class QWidget;

namespace quillory {

struct TEdge {
    QColor Colour;
    int Width = 1;  // in device pixels
};

// A control's frame, from its palette, around `inside`: a box's fill, or a button's face.
[[nodiscard]] TEdge FrameEdge(const QPalette& palette, QPalette::ColorRole inside = QPalette::Base);

// A focus ring, from the control's palette, that lies on `inside` as well as the window: a box's fill, a
// button's face, or the window itself; it stands out from the frame around `inside` too.
[[nodiscard]] TEdge FocusRingEdge(const QPalette& palette, QPalette::ColorRole inside);

// Draws the edge inside `rect`, in `widget`'s coordinates, on whole device pixels; with no widget to place it
// by, as a cosmetic pen's rectangle.
void DrawEdge(QPainter& painter, const QWidget* widget, const QRect& rect, const TEdge& edge);

}  // namespace quillory
