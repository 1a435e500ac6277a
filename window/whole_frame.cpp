#include "whole_frame.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>

#include "device_pixel_edge.h"
#include "readable_colour.h"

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
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
        } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            update();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TWholeFrame::paintEvent(QPaintEvent* /*event*/) {
    // One device pixel in the frame's colour, or two in the focus ring's while the box has the focus.
    const QPalette& palette = parentWidget()->palette();
    const QColor window = palette.color(QPalette::Window);
    const QColor base = palette.color(QPalette::Base);
    const bool focused = parentWidget()->hasFocus();
    const QColor colour = focused
                              ? quillory::FocusColour(palette.color(QPalette::Highlight), window, base)
                              : quillory::OutlineColour(palette.color(QPalette::WindowText), window, base);
    QPainter painter(this);
    quillory::FillEdgeOnDevicePixels(painter, *this, rect(), colour, focused ? 2 : 1);
}
