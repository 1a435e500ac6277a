// SPDX-License-Identifier: MIT
#include "whole_frame.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>

#include "control_edges.h"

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
    const QPalette& palette = parentWidget()->palette();
    QPainter painter(this);
    quillory::DrawEdge(painter, this, rect(),
                       parentWidget()->hasFocus() ? quillory::FocusRingEdge(palette, QPalette::Base)
                                                  : quillory::FrameEdge(palette));
}
