// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "accessible_factory.h"

namespace {

class TAnnouncerAccessible : public QAccessibleWidget {
public:
    explicit TAnnouncerAccessible(TAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification), announcer_(announcer) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? announcer_->Announcement() : QString();
    }

private:
    TAnnouncer* announcer_;
};

}  // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
    quillory::InstallAccessibleInterface<TAnnouncer, TAnnouncerAccessible>();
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
