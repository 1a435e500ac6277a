// Renders the program's window, as it opens, to the PNG file named on the command line.
#include <QApplication>
#include <QPixmap>
#include <QTextStream>

#include "form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: window_screenshot OUTPUT.png\n";
        return 2;
    }
    TForm1 form;
    form.show();
    QApplication::processEvents();
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
