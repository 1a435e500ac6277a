// SPDX-License-Identifier: MIT
#include "device_pixel_edge.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace quillory {

void FillEdgeOnDevicePixels(QPainter& painter, const QWidget& widget, const QRect& rect, const QColor& colour,
                            int width) {
    const qreal scale = widget.devicePixelRatioF();
    const QPointF origin = QPointF(widget.mapTo(widget.window(), rect.topLeft())) * scale;
    const QRectF edges(origin, QSizeF(rect.size()) * scale);
    const qreal left = std::ceil(edges.left());
    const qreal top = std::ceil(edges.top());
    const qreal right = std::floor(edges.right());
    const qreal bottom = std::floor(edges.bottom());
    // A rectangle of device pixels, in the widget's coordinates.
    const auto pixels = [&](qreal x0, qreal y0, qreal x1, qreal y1) {
        return QRectF(rect.left() + (x0 - origin.x()) / scale, rect.top() + (y0 - origin.y()) / scale,
                      (x1 - x0) / scale, (y1 - y0) / scale);
    };
    painter.fillRect(pixels(left, top, right, top + width), colour);
    painter.fillRect(pixels(left, bottom - width, right, bottom), colour);
    painter.fillRect(pixels(left, top, left + width, bottom), colour);
    painter.fillRect(pixels(right - width, top, right, bottom), colour);
}

}  // namespace quillory
