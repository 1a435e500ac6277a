// SPDX-License-Identifier: MIT
#include "caption_link.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "accessible_factory.h"
#include "control_edges.h"

// The caption as assistive technology sees it: a link named by its visible text, whose Press action does
// what a left click does, a part of the window.
class TCaptionLinkAccessible : public QAccessibleWidget {
public:
    explicit TCaptionLinkAccessible(TCaptionLink* caption)
        : QAccessibleWidget(caption, QAccessible::Link), caption_(caption) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && caption_->accessibleName().isEmpty()) {
            return caption_->text();
        }
        return QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            emit caption_->activated();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString& /*actionName*/) const override {
        return {};
    }

    // The caption belongs to the window, whatever scrolls it.
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(caption_->window());
    }

private:
    TCaptionLink* caption_;
};

TCaptionLink::TCaptionLink(QWidget* parent) : QLabel(parent) {
    quillory::InstallAccessibleInterface<TCaptionLink, TCaptionLinkAccessible>();
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void TCaptionLink::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit activated();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void TCaptionLink::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            emit activated();
            return;
        default:
            QLabel::keyPressEvent(event);
            return;
    }
}

void TCaptionLink::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // Around the text's lines, a pixel off them, inside the caption: the ring is drawn inside its rectangle.
    const quillory::TEdge edge = quillory::FocusRingEdge(palette(), QPalette::Window);
    const int off = 1 + static_cast<int>(std::ceil(edge.Width / devicePixelRatioF()));
    const QRect text =
        fontMetrics().boundingRect(contentsRect(), static_cast<int>(alignment()), this->text());
    const QRect ring = text.adjusted(-3 - off, -off, 3 + off, off) & rect();
    QPainter painter(this);
    quillory::DrawEdge(painter, this, ring, edge);
}
