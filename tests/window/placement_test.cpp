// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <cmath>

#include "form1_fixture.h"

class TPlacementTest : public TForm1Fixture {
    Q_OBJECT

private slots:
    void opensWhollyOnTheScreen();
    void followsItsScreen_data();
    void followsItsScreen();
    void focusBringsEveryControlIntoView_data();
    void focusBringsEveryControlIntoView();
    void answerComesIntoViewAfterEachCommand_data();
    void answerComesIntoViewAfterEachCommand();
};

// Run on a large screen with the rest, on a 1280 x 800 and a 1366 x 768 screen at 200 % by CMake, and under
// a window manager that frames the window (openbox on Xvfb), where the frame is known only once it shows.
void TPlacementTest::opensWhollyOnTheScreen() {
    const QRect available = form->screen()->availableGeometry();
    const QWidget* design = child<QWidget>("Panel1")->parentWidget();
    const auto describe = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    // The window's inside at its designed size: the menu bar, where the window shows it, above the design.
    const auto* menuBar = form->findChild<QMenuBar*>();
    const QSize inside = design->size() + QSize(0, menuBar->isHidden() ? 0 : menuBar->height());
    const QMargins frame = form->windowHandle()->frameMargins();
    const bool fits = available.width() >= inside.width() + frame.left() + frame.right() &&
                      available.height() >= inside.height() + frame.top() + frame.bottom();
    // Within a device-independent pixel: Qt rounds the frame to them, and at 200 % a window manager's title
    // bar of 19 device pixels is 9.5 of them.
    QTRY_VERIFY2(available.adjusted(-1, -1, 1, 1).contains(form->frameGeometry()),
                 qPrintable(describe(form->frameGeometry()) + " on " + describe(available)));
    const auto* scroller = form->findChild<QScrollArea*>();
    QTRY_COMPARE(scroller->horizontalScrollBar()->isVisible() || scroller->verticalScrollBar()->isVisible(),
                 !fits);
    if (fits) {
        QCOMPARE(form->size(), inside);
        QTRY_VERIFY2((form->frameGeometry().center() - available.center()).manhattanLength() <= 2,
                     qPrintable(describe(form->frameGeometry()) + " on " + describe(available)));
    } else {
        QVERIFY(form->isMaximized());
    }
}

// Moved to another screen, the window is placed again as it was at start: the design whole without scroll
// bars, where it fits, else maximised; unless the player has resized or maximised it since, when it is left
// as Qt keeps it. Run by CMake on three screens: 1920 x 1080 at 100 %, 3840 x 2160 at 200 % and 1280 x 800 at
// 200 %, where the design and the menu bar do not fit.
void TPlacementTest::followsItsScreen_data() {
    QTest::addColumn<QList<int>>("moves");  // the screens that the window moves to, in turn
    QTest::addColumn<QString>("player");    // what the player does first: nothing, "resize" or "maximise"
    QTest::newRow("to 200 %") << QList<int>{1} << QString();
    QTest::newRow("to 200 % and back") << QList<int>{1, 0} << QString();
    QTest::newRow("to a small screen at 200 %") << QList<int>{2} << QString();
    QTest::newRow("to a small screen and back") << QList<int>{2, 0} << QString();
    QTest::newRow("resized, to 200 %") << QList<int>{1} << "resize";
    QTest::newRow("resized, to a small screen") << QList<int>{2} << "resize";
    QTest::newRow("maximised, to 200 % and back") << QList<int>{1, 0} << "maximise";
}

void TPlacementTest::followsItsScreen() {
    QFETCH(QList<int>, moves);
    QFETCH(QString, player);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 3 || screens[1]->devicePixelRatio() != 2) {
        QSKIP("needs the three screens of screens-1x-2x-and-small-2x.json, the second and third at 200 %");
    }
    const QWidget* design = child<QWidget>("Panel1")->parentWidget();
    const QSize placed = form->size();
    if (player == QLatin1String("resize")) {
        form->resize(placed - QSize(100, 100));
        QTRY_COMPARE(form->size(), placed - QSize(100, 100));
    } else if (player == QLatin1String("maximise")) {
        form->showMaximized();
        QTRY_VERIFY(form->isMaximized());
    }
    const auto* scroller = form->findChild<QScrollArea*>();
    for (const int target : moves) {
        const QSize sizeBefore = form->size();
        const qreal scaleBefore = form->devicePixelRatioF();
        form->windowHandle()->setScreen(screens[target]);
        // Whatever the move sets going, the window system's events and the calls that they queue, handled a
        // few rounds deep, so that a placement that comes too early or not at all shows.
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QCOMPARE(form->screen(), screens[target]);
        QCOMPARE(form->devicePixelRatioF(), screens[target]->devicePixelRatio());
        const QRect available = screens[target]->availableGeometry();
        const auto describe = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        const QString seen = QStringLiteral("%1 at %2 on %3, maximised: %4")
                                 .arg(describe(form->geometry()))
                                 .arg(form->devicePixelRatioF())
                                 .arg(describe(available))
                                 .arg(form->isMaximized());
        if (player == QLatin1String("resize")) {
            // As Qt leaves it: its size before, or the same size in device pixels at the new scale.
            const QSizeF sameDevicePixels = QSizeF(sizeBefore) * scaleBefore / form->devicePixelRatioF();
            const bool kept =
                form->size() == sizeBefore || (std::abs(form->width() - sameDevicePixels.width()) <= 1 &&
                                               std::abs(form->height() - sameDevicePixels.height()) <= 1);
            QVERIFY2(kept && !form->isMaximized(), qPrintable("placed again: " + seen));
            continue;
        }
        if (player == QLatin1String("maximise")) {
            QVERIFY2(form->isMaximized(), qPrintable("restored: " + seen));
            continue;
        }
        if (available.width() < placed.width() || available.height() < placed.height()) {
            QVERIFY2(form->isMaximized() && available.contains(form->geometry()), qPrintable(seen));
            continue;
        }
        QVERIFY2(form->size() == placed && !form->isMaximized() && available.contains(form->geometry()),
                 qPrintable(seen));
        QVERIFY2(!scroller->horizontalScrollBar()->isVisible() && !scroller->verticalScrollBar()->isVisible(),
                 qPrintable(seen));
        QCOMPARE(scroller->viewport()->size(), design->size());
    }
}

// However the focus comes, by Tab, a click or assistive technology, its whole control comes into view; only a
// control larger than the view (the caption, wider than a small screen) may show just its middle.
void TPlacementTest::focusBringsEveryControlIntoView_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("a click") << "click";
    QTest::newRow("assistive technology") << "accessibility";
}

void TPlacementTest::focusBringsEveryControlIntoView() {
    QFETCH(QString, how);
    auto* scroller = form->findChild<QScrollArea*>();
    const QRect visible = scroller->viewport()->rect();
    for (const QString& name : Designed.tabOrder) {
        QWidget* control = child<QWidget>(qPrintable(name));
        // The focus starts on the control before it in the tab chain, scrolled as far from the control as it
        // goes, so that each step has to scroll.
        const int index = int(Designed.tabOrder.indexOf(name));
        child<QWidget>(qPrintable(Designed.tabOrder.at((index + Designed.tabOrder.size() - 1) %
                                                       Designed.tabOrder.size())))
            ->setFocus();
        const bool right = control->mapTo(scroller->widget(), QPoint()).x() < scroller->widget()->width() / 2;
        scroller->horizontalScrollBar()->setValue(right ? scroller->horizontalScrollBar()->maximum() : 0);
        scroller->verticalScrollBar()->setValue(
            control->y() < scroller->widget()->height() / 2 ? scroller->verticalScrollBar()->maximum() : 0);
        if (how == QLatin1String("Tab")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else if (how == QLatin1String("click")) {
            if ((control->focusPolicy() & Qt::ClickFocus) == 0) {
                continue;  // the caption takes the focus from the keyboard alone
            }
            // A click on the corner of the control that shows at the view's edge.
            const QPoint corner = control->mapTo(scroller->widget(), QPoint(2, 2));
            scroller->ensureVisible(corner.x(), corner.y(), 4, 4);
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(2, 2));
        } else {
            QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(
                QAccessibleActionInterface::setFocusAction());
        }
        QCOMPARE(QApplication::focusWidget(), control);
        const QRect shown(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
        const bool larger = shown.width() > visible.width() || shown.height() > visible.height();
        QVERIFY2(visible.contains(shown) || (larger && visible.contains(shown.center())),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                                .arg(name)
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(visible.width())
                                .arg(visible.height())));
    }
}

// After a command its answer is in view, wherever the view was, and the focus stays where it was.
void TPlacementTest::answerComesIntoViewAfterEachCommand_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QKeySequence>("keys");  // pressed there, or none for a click on the focused button
    QTest::newRow("Solve it!") << "SolveitBtn" << QKeySequence();
    QTest::newRow("Check my guesses") << "CheckitBtn" << QKeySequence();
    QTest::newRow("Enter in a guess box") << "Edit3" << QKeySequence(Qt::Key_Return);
    QTest::newRow("New Puzzle") << "Edit1" << QKeySequence(QStringLiteral("Ctrl+N"));
    QTest::newRow("Copy Result") << "Edit2" << QKeySequence(QStringLiteral("Ctrl+Shift+C"));
    QTest::newRow("Hint") << "Edit4" << QKeySequence(QStringLiteral("Ctrl+H"));
}

void TPlacementTest::answerComesIntoViewAfterEachCommand() {
    QFETCH(QString, focused);
    QFETCH(QKeySequence, keys);
    auto* scroller = form->findChild<QScrollArea*>();
    QWidget* control = child<QWidget>(qPrintable(focused));
    control->setFocus();
    // The view as far from the answers as it goes: its top-left corner.
    scroller->horizontalScrollBar()->setValue(0);
    scroller->verticalScrollBar()->setValue(0);
    if (keys.isEmpty()) {
        QTest::mouseClick(control, Qt::LeftButton);
    } else {
        QTest::keySequence(control, keys);
    }
    QVERIFY(!child<QPlainTextEdit>("Memo3")->toPlainText().startsWith(QStringLiteral("Answer")));
    const QWidget* answers = child<QWidget>("Memo3");
    const QRect shown(answers->mapTo(scroller->viewport(), QPoint(0, 0)), answers->size());
    QVERIFY2(scroller->viewport()->rect().contains(shown),
             qPrintable(QStringLiteral("the answers at %1,%2 %3x%4 in %5x%6")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(scroller->viewport()->width())
                            .arg(scroller->viewport()->height())));
    QCOMPARE(QApplication::focusWidget(), control);
}

QTEST_MAIN(TPlacementTest)
#include "placement_test.moc"
