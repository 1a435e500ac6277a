// SPDX-License-Identifier: MIT
#include "mark_overlay.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// As QLineEdit lays out an action at its trailing end: a slot six pixels wider than a small icon, four
// pixels in from the box's edge.
constexpr int SlotPadding = 6;
constexpr int EdgeMargin = 4;

int SmallIcon(const QLineEdit& box) {
    return box.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &box);
}

}  // namespace

TMarkOverlay::TMarkOverlay(QLineEdit* box) : QObject(box), Box(box) {
    box->installEventFilter(this);
}

void TMarkOverlay::Show(const QIcon& mark) {
    Mark = mark;
    const int room = Mark.isNull() ? 0 : SmallIcon(*Box) + SlotPadding + EdgeMargin;
    QMargins margins = Box->textMargins();
    if (Box->layoutDirection() == Qt::RightToLeft) {
        margins.setLeft(room);
    } else {
        margins.setRight(room);
    }
    Box->setTextMargins(margins);
    Box->update();
}

QRect TMarkOverlay::Place() const {
    const int icon = SmallIcon(*Box);
    const QRect slot(Box->width() - EdgeMargin - icon - SlotPadding, 0, icon + SlotPadding, Box->height());
    const int side = std::min(icon, Box->height());
    QRect place(0, 0, side, side);
    place.moveCenter(slot.center());
    return QStyle::visualRect(Box->layoutDirection(), Box->rect(), place);
}

bool TMarkOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Box || event->type() != QEvent::Paint || Mark.isNull()) {
        return QObject::eventFilter(watched, event);
    }
    // The box draws itself first, straight to its own handler past this filter, and the mark goes on top.
    static_cast<QObject*>(Box)->event(event);
    QPainter painter(Box);
    Mark.paint(&painter, Place());
    return true;
}
