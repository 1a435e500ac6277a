// SPDX-License-Identifier: MIT
// Renders the program's window to a PNG file:
//   window_screenshot [--dark] [--check GUESS1 GUESS2 GUESS3] OUTPUT.png
// --dark renders it under a dark colour scheme, and --check after a check of the three guesses.
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTextStream>

#include "dark_palette.h"
#include "form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool dark = !arguments.isEmpty() && arguments.first() == QLatin1String("--dark");
    if (dark) {
        arguments.removeFirst();
    }
    QStringList guesses;
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("--check")) {
        guesses = arguments.mid(1, 3);
        arguments = arguments.mid(4);
    }
    if (arguments.size() != 1 || (!guesses.isEmpty() && guesses.size() != 3)) {
        QTextStream(stderr)
            << "usage: window_screenshot [--dark] [--check GUESS1 GUESS2 GUESS3] OUTPUT.png\n";
        return 2;
    }
    if (dark) {
        QApplication::setPalette(quillory::testing::DarkPalette());
    }
    TForm1 form;
    form.show();
    if (!guesses.isEmpty()) {
        const char* boxes[] = {"Edit3", "Edit4", "Edit5"};
        for (qsizetype k = 0; k < guesses.size(); ++k) {
            form.findChild<QLineEdit*>(QLatin1String(boxes[k]))->setText(guesses[k]);
        }
        form.findChild<QPushButton*>(QStringLiteral("CheckitBtn"))->click();
    }
    QApplication::processEvents();
    return form.grab().save(arguments.first()) ? 0 : 1;
}
