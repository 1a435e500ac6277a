#include <QAccessible>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include "form1_fixture.h"

class TPlacementTest : public TForm1Fixture {
    Q_OBJECT

private slots:
    void opensWhollyOnTheScreen();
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
