// SPDX-License-Identifier: MIT
// The program's start-up as a benchmark sees it: the same start as main(), ending at the window's first
// paint. With --empty, a plain window of the design's size instead, for comparison. Run many times by
// hyperfine, for example:
//   hyperfine -N 'build/tests/window/window_startup' 'build/tests/window/window_startup --empty'
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <memory>

#include "form1.h"

namespace {

// Quits once the window has been painted: after the first paint of any of its widgets, when the rest of
// that frame has been drawn too.
class TFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLORY_APP_ID));
    const bool empty = QApplication::arguments().contains(QStringLiteral("--empty"));
    std::unique_ptr<QWidget> window = empty ? std::make_unique<QWidget>() : std::make_unique<TForm1>();
    if (empty) {
        window->resize(841, 407);
    }
    TFirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    window->show();
    return QApplication::exec();
}
