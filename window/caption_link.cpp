#include "caption_link.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

// The caption as assistive technology sees it: a link named by its visible text, whose Press action does
// what a left click does.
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

    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            emit caption_->activated();
        }
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString& /*actionName*/) const override {
        return {};
    }

    static QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
        if (auto* caption = qobject_cast<TCaptionLink*>(object)) {
            return new TCaptionLinkAccessible(caption);
        }
        return nullptr;
    }

private:
    TCaptionLink* caption_;
};

TCaptionLink::TCaptionLink(QWidget* parent) : QLabel(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&TCaptionLinkAccessible::Factory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setCursor(Qt::PointingHandCursor);
}

void TCaptionLink::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit activated();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
