#include "whole_frame.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>

#include <cmath>

TWholeFrame::TWholeFrame(QAbstractScrollArea* framed) : QWidget(framed) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Its own frame goes, and margins of the frame's width keep the contents where the frame left them.
    const int width = framed->frameWidth();
    framed->setFrameShape(QFrame::NoFrame);
    framed->setContentsMargins(width, width, width, width);
    setGeometry(framed->rect());
    framed->installEventFilter(this);
    raise();
}

bool TWholeFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

void TWholeFrame::paintEvent(QPaintEvent* /*event*/) {
    // The window is painted on device pixels from its own top left corner; this widget's edges fall between
    // them. Its frame takes the outermost whole device pixels inside those edges.
    const qreal scale = devicePixelRatioF();
    const QPointF origin = QPointF(mapTo(window(), QPoint(0, 0))) * scale;
    const QRectF edges(origin, QSizeF(size()) * scale);
    const qreal left = std::ceil(edges.left());
    const qreal top = std::ceil(edges.top());
    const qreal right = std::floor(edges.right());
    const qreal bottom = std::floor(edges.bottom());
    // A rectangle of device pixels, in this widget's coordinates.
    const auto pixels = [&](qreal x0, qreal y0, qreal x1, qreal y1) {
        return QRectF((x0 - origin.x()) / scale, (y0 - origin.y()) / scale, (x1 - x0) / scale,
                      (y1 - y0) / scale);
    };
    QPainter painter(this);
    // The shade of a sunken frame in Qt's Fusion style: the window's colour, darker.
    const QColor shade = parentWidget()->palette().color(QPalette::Window).darker(130);
    painter.fillRect(pixels(left, top, right, top + 1), shade);
    painter.fillRect(pixels(left, bottom - 1, right, bottom), shade);
    painter.fillRect(pixels(left, top, left + 1, bottom), shade);
    painter.fillRect(pixels(right - 1, top, right, bottom), shade);
}
