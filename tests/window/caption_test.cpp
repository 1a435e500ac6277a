// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>

#include "form1_fixture.h"

class TCaptionTest : public TForm1Fixture {
    Q_OBJECT

private slots:
    void captionOpensTheHomepageOnALeftClick_data();
    void captionOpensTheHomepageOnALeftClick();
    void captionIsALinkForAssistiveTechnology();
    void captionOpensTheHomepageFromTheKeyboard_data();
    void captionOpensTheHomepageFromTheKeyboard();
};

void TCaptionTest::captionOpensTheHomepageOnALeftClick_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPointF>("pressed");  // where, as shares of the caption's width and height
    QTest::addColumn<QPointF>("released");
    QTest::addColumn<bool>("opens");
    QTest::newRow("left end") << Qt::LeftButton << QPointF(0.01, 0.5) << QPointF(0.01, 0.5) << true;
    QTest::newRow("middle") << Qt::LeftButton << QPointF(0.5, 0.5) << QPointF(0.5, 0.5) << true;
    QTest::newRow("right end") << Qt::LeftButton << QPointF(0.99, 0.5) << QPointF(0.99, 0.5) << true;
    QTest::newRow("released elsewhere on it")
        << Qt::LeftButton << QPointF(0.2, 0.5) << QPointF(0.8, 0.5) << true;
    QTest::newRow("released above it") << Qt::LeftButton << QPointF(0.5, 0.5) << QPointF(0.5, -1.0) << false;
    QTest::newRow("released past its end")
        << Qt::LeftButton << QPointF(0.99, 0.5) << QPointF(1.2, 0.5) << false;
    QTest::newRow("right button") << Qt::RightButton << QPointF(0.5, 0.5) << QPointF(0.5, 0.5) << false;
    QTest::newRow("middle button") << Qt::MiddleButton << QPointF(0.5, 0.5) << QPointF(0.5, 0.5) << false;
}

void TCaptionTest::captionOpensTheHomepageOnALeftClick() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPointF, pressed);
    QFETCH(QPointF, released);
    QFETCH(bool, opens);
    const QUrl homepage(QStringLiteral(QUILLORY_HOMEPAGE));
    QDesktopServices::setUrlHandler(homepage.scheme(), this, "openUrl");
    auto* caption = child<QLabel>("StaticText1");
    QCOMPARE(caption->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(caption->width(), form->width());
    const auto at = [caption](QPointF share) {
        return QPoint(int(caption->width() * share.x()), int(caption->height() * share.y()));
    };
    QTest::mousePress(caption, button, {}, at(pressed));
    QTest::mouseRelease(caption, button, {}, at(released));
    QDesktopServices::unsetUrlHandler(homepage.scheme());
    QCOMPARE(openedUrls, opens ? QList<QUrl>{homepage} : QList<QUrl>{});
}

void TCaptionTest::captionIsALinkForAssistiveTechnology() {
    const QUrl homepage(QStringLiteral(QUILLORY_HOMEPAGE));
    auto* caption = child<QLabel>("StaticText1");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(caption);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QVERIFY(accessible->text(QAccessible::Name).contains(caption->text()));
    QVERIFY(accessible->state().focusable);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->actionNames(), (QStringList{QAccessibleActionInterface::pressAction(),
                                                  QAccessibleActionInterface::setFocusAction()}));

    QDesktopServices::setUrlHandler(homepage.scheme(), this, "openUrl");
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    QVERIFY(openedUrls.isEmpty());
    actions->doAction(QAccessibleActionInterface::pressAction());
    QDesktopServices::unsetUrlHandler(homepage.scheme());
    QCOMPARE(openedUrls, QList<QUrl>{homepage});
}

void TCaptionTest::captionOpensTheHomepageFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// The caption is the last stop of the tab chain, after every control in the design's order.
void TCaptionTest::captionOpensTheHomepageFromTheKeyboard() {
    QFETCH(int, key);
    const QUrl homepage(QStringLiteral(QUILLORY_HOMEPAGE));
    QDesktopServices::setUrlHandler(homepage.scheme(), this, "openUrl");
    child<QWidget>(qPrintable(Designed.tabOrder.at(Designed.tabOrder.size() - 2)))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("StaticText1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    QVERIFY(openedUrls.isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QDesktopServices::unsetUrlHandler(homepage.scheme());
    QCOMPARE(openedUrls, QList<QUrl>{homepage});
}

QTEST_MAIN(TCaptionTest)
#include "caption_test.moc"
