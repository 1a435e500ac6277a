#include "about_box.h"

#include <QIcon>
#include <QMessageBox>

#include "readable_icons.h"

namespace quillory {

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
    about.exec();
}

}  // namespace quillory
