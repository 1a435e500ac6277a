// SPDX-License-Identifier: MIT
#include "about_box.h"

#include <QFocusEvent>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>

#include "announcer.h"
#include "readable_icons.h"

namespace quillory {

namespace {

// The link in About's text takes the focus with the label that holds it, by Tab, where a screen reader hears
// nothing of it: it is said, as the link and where it goes. It watches the labels that it is installed on.
class TLinkFocusAnnouncer : public QObject {
public:
    explicit TLinkFocusAnnouncer(TAnnouncer& announcer) : Announcer(announcer) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
                Announcer.Announce(QStringLiteral("Link: " QUILLORY_HOMEPAGE));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TAnnouncer& Announcer;
};

}  // namespace

QString AboutText() {
    const QString homepage = QStringLiteral(QUILLORY_HOMEPAGE).toHtmlEscaped();
    return QStringLiteral(
               "<h3>Quillory %1</h3><p>%2.</p><p>Free software under the MIT licence.</p>"
               "<p><a href=\"%3\">%3</a></p>")
        .arg(QStringLiteral(QUILLORY_VERSION), QStringLiteral(QUILLORY_DESCRIPTION), homepage);
}

void ShowAbout(QWidget* parent) {
    // As QMessageBox::about has it, the window's icon beside the text, with a link that Tab reaches too.
    QMessageBox about(QMessageBox::NoIcon, QStringLiteral("About Quillory"), AboutText(), QMessageBox::Ok,
                      parent);
    about.setIconPixmap(parent->windowIcon().pixmap(QSize(64, 64), about.devicePixelRatioF()));
    about.setTextInteractionFlags(Qt::TextBrowserInteraction);
    KeepIconsReadable(about);
    // Both live while the box is shown, and go before it.
    TAnnouncer announcer(&about);
    TLinkFocusAnnouncer linkAnnouncer(announcer);
    for (QLabel* text : about.findChildren<QLabel*>()) {
        if (text->text().contains(QLatin1String("href"))) {
            text->installEventFilter(&linkAnnouncer);
        }
    }
    about.exec();
}

}  // namespace quillory
