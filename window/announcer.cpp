#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class TAnnouncerAccessible : public QAccessibleWidget {
public:
    explicit TAnnouncerAccessible(TAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification), announcer_(announcer) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? announcer_->Announcement() : QString();
    }

    static QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
        if (auto* announcer = qobject_cast<TAnnouncer*>(object)) {
            return new TAnnouncerAccessible(announcer);
        }
        return nullptr;
    }

private:
    TAnnouncer* announcer_;
};

}  // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&TAnnouncerAccessible::Factory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
}

void TAnnouncer::Announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    Said = text;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
