// SPDX-License-Identifier: MIT
#include "control_edges.h"

#include <QPainter>
#include <QPen>
#include <QRect>

#include "device_pixel_edge.h"
#include "readable_colour.h"

namespace quillory {

TEdge FrameEdge(const QPalette& palette, QPalette::ColorRole inside) {
    return {OutlineColour(palette.color(QPalette::WindowText), palette.color(QPalette::Window),
                          palette.color(inside)),
            1};
}

TEdge FocusRingEdge(const QPalette& palette, QPalette::ColorRole inside) {
    return {FocusColour(palette.color(QPalette::Highlight), palette.color(QPalette::Window),
                        palette.color(inside), FrameEdge(palette, inside).Colour),
            2};
}

void DrawEdge(QPainter& painter, const QWidget* widget, const QRect& rect, const TEdge& edge) {
    if (widget != nullptr) {
        FillEdgeOnDevicePixels(painter, *widget, rect, edge.Colour, edge.Width);
        return;
    }
    painter.save();
    QPen pen(edge.Colour, edge.Width);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

}  // namespace quillory
