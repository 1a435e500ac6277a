#include "about_box.h"

#include <QMessageBox>

namespace quillory {

QString AboutText() {
    const QString homepage = QStringLiteral(QUILLORY_HOMEPAGE).toHtmlEscaped();
    return QStringLiteral(
               "<h3>Quillory %1</h3><p>%2.</p><p>Free software under the MIT licence.</p>"
               "<p><a href=\"%3\">%3</a></p>")
        .arg(QStringLiteral(QUILLORY_VERSION), QStringLiteral(QUILLORY_DESCRIPTION), homepage);
}

void ShowAbout(QWidget* parent) {
    QMessageBox::about(parent, QStringLiteral("About Quillory"), AboutText());
}

}  // namespace quillory
