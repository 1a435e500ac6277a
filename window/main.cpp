// SPDX-License-Identifier: MIT
#include <QApplication>

#include "form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLORY_APP_ID));
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
