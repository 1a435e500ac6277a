// SPDX-License-Identifier: MIT
// A frame's edge that shows whole at any scale. The window is painted on device pixels from its own top left
// corner, and at fractional scales (1.25, and the design's own 1.5) a widget's edges fall between them, where
// a style's one-pixel line may land on pixels outside the widget's clip and a side goes missing. This edge is
// a band `width` device pixels wide on the outermost whole device pixels inside `rect`, which is in
// `widget`'s coordinates, so all four sides show.
#pragma once

class QColor;
class QPainter;
class QRect;
class QWidget;

namespace quillory {

void FillEdgeOnDevicePixels(QPainter& painter, const QWidget& widget, const QRect& rect, const QColor& colour,
                            int width);

}  // namespace quillory
