// Renders the program's window, as it opens, to the PNG file named on the command line; with --dark first,
// under a dark colour scheme.
#include <QApplication>
#include <QPixmap>
#include <QTextStream>

#include "dark_palette.h"
#include "form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    const bool dark = !arguments.isEmpty() && arguments.first() == QLatin1String("--dark");
    if (arguments.size() != (dark ? 2 : 1)) {
        QTextStream(stderr) << "usage: window_screenshot [--dark] OUTPUT.png\n";
        return 2;
    }
    if (dark) {
        QApplication::setPalette(quillory::testing::DarkPalette());
    }
    TForm1 form;
    form.show();
    QApplication::processEvents();
    return form.grab().save(arguments.last()) ? 0 : 1;
}
