// SPDX-License-Identifier: MIT
#include "shortcuts_dialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include "readable_icons.h"

namespace {

// Builds a dialog whose list is a single rich-text label. The constructor gathers an HTML table in
// a string, with a Row for each command that has keys and then one for each other key, hands it to
// the label and puts a Close button below. The table is built once, so later changes to a
// command's keys do not reach it.
QString Row(const QString& name, const QStringList& keys) {
    // Both texts are escaped, as a key such as Ctrl+< would otherwise be read as markup. One arg
    // call takes both, so a %2 inside a name is not replaced.
    return QStringLiteral("<tr><td>%1</td><td><b>%2</b></td></tr>")
        .arg(name.toHtmlEscaped(), keys.join(QStringLiteral(", ")).toHtmlEscaped());
}

}  // namespace

TShortcutsDialog::TShortcutsDialog(const QList<QAction*>& commands, const QList<TOtherKey>& otherKeys,
                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("KeyboardShortcutsDialog"));
    setWindowTitle(QStringLiteral("Keyboard Shortcuts"));

    // One row for each command that has keys: its name as the menu shows it, without the mnemonic's
    // ampersand, and its keys as the desktop writes them.
    QString rows = QStringLiteral("<table cellspacing=\"4\">");
    for (const QAction* command : commands) {
        QStringList keys;
        for (const QKeySequence& key : command->shortcuts()) {
            keys.append(key.toString(QKeySequence::NativeText));
        }
        if (keys.isEmpty()) {
            continue;
        }
        rows += Row(QString(command->text()).remove(QLatin1Char('&')), keys);
    }
    for (const auto& [name, key] : otherKeys) {
        rows += Row(name, {key.toString(QKeySequence::NativeText)});
    }
    rows += QStringLiteral("</table>");
    auto* list = new QLabel(rows, this);
    list->setObjectName(QStringLiteral("Shortcuts"));
    list->setTextFormat(Qt::RichText);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
    addActions(commands);
    quillory::KeepIconsReadable(*this);
}
