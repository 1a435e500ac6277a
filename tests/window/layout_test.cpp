// SPDX-License-Identifier: MIT
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QWindow>

#include "form1_fixture.h"

// Compares the running form with its design: texts, check states, geometry, fonts, focus order and
// icon, and then the layout once the window is maximised. Qt Test runs the private slots in the
// order they are declared, and calls the geometry test once for each row that its partner ending
// in _data adds. Expected values come from the fixture's Designed table or, for the geometry, from
// rectangles written here in device pixels. Controls are looked up by object name, so the names in
// the table, in the rows and in the form have to agree.
class TLayoutTest : public TForm1Fixture {
    Q_OBJECT

private slots:
    void showsTheInitialControls();
    void geometryMatchesTheDesignAtOneAndAHalf_data();
    void geometryMatchesTheDesignAtOneAndAHalf();
    void controlsWithoutAFontOfTheirOwnAreEightAndAHalfPoints();
    void focusStartsOnSolveAndFollowsTheTabOrder();
    void showsItsIcon();
    void largerThanTheDesignThePanelAndTheCaptionFillTheWindow();
};

void TLayoutTest::showsTheInitialControls() {
    QCOMPARE(form->windowTitle(), Designed.property("TForm1", "windowTitle"));
    QCOMPARE(child<QLabel>("StaticText1")->text(), QStringLiteral(QUILLORY_CAPTION));
    int shown = 0;
    for (auto widget = Designed.properties.cbegin(); widget != Designed.properties.cend(); ++widget) {
        const QString& name = widget.key();
        const auto& properties = widget.value();
        // The table's entry for TForm1 is the window itself and so cannot be looked up as one of
        // its children.
        QWidget* control = name == QLatin1String("TForm1") ? form : child<QWidget>(qPrintable(name));
        if (properties.contains(QStringLiteral("plainText"))) {
            QCOMPARE(qobject_cast<QPlainTextEdit*>(control)->toPlainText(), properties["plainText"]);
            ++shown;
        }
        if (properties.contains(QStringLiteral("text"))) {
            // A button's caption as it shows, without its mnemonic's ampersand.
            QString caption = control->property("text").toString();
            // Only buttons lose their ampersands: a button's "&Go" is compared as "Go", while a
            // label or a line edit has to match to the letter.
            if (qobject_cast<QAbstractButton*>(control) != nullptr) {
                caption.remove(QLatin1Char('&'));
            }
            QCOMPARE(caption, properties["text"]);
            ++shown;
        }
        if (properties.contains(QStringLiteral("checked"))) {
            QCOMPARE(qobject_cast<QCheckBox*>(control)->isChecked(), properties["checked"] == "true");
        }
        // Tested for each line edit in the table, whichever properties are listed for it.
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            QVERIFY2(!edit->isReadOnly(), qPrintable(name));
        }
    }
    // Without this count, a table that lists no texts at all would pass the loop with nothing
    // compared.
    QVERIFY(shown > 0);
    QVERIFY(child<QLabel>("Label2")->wordWrap());

    // Every control is drawn on the panel, and belongs to it.
    auto* panel = child<QWidget>("Panel1");
    for (const QString& name : Designed.tabOrder) {
        QWidget* control = child<QWidget>(qPrintable(name));
        if (name != QLatin1String("StaticText1")) {
            // The parent is compared first because geometry() is relative to it: only for the
            // panel's own children is the centre below a point in the panel's coordinates.
            QCOMPARE(control->parentWidget(), panel);
            QWidget* drawn = panel->childAt(control->geometry().center());
            // childAt gives the innermost visible widget, which for a plain text box is the
            // viewport inside it, so a descendant counts as the control too. A control covered by
            // a sibling, or hidden, fails here.
            QVERIFY2(drawn == control || control->isAncestorOf(drawn), qPrintable(name));
        }
    }
    QCOMPARE(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));
}

// Each row is named after the control's object name, which the test reads back to find the widget,
// so a row's name cannot be changed freely.
void TLayoutTest::geometryMatchesTheDesignAtOneAndAHalf_data() {
    QTest::addColumn<QRect>("design");
    // Device pixels at 150 %, relative to each control's parent.
    QTest::newRow("StaticText1") << QRect(0, 582, 1262, 28);
    // The panel's height of 582 is also where the caption starts, and 582 + 28 gives the design's
    // 610.
    QTest::newRow("Panel1") << QRect(0, 0, 1262, 582);
    QTest::newRow("Label1") << QRect(952, 72, 117, 24);
    QTest::newRow("Label2") << QRect(952, 96, 132, 38);
    QTest::newRow("SolveitBtn") << QRect(632, 277, 102, 34);
    QTest::newRow("Memo1") << QRect(49, 336, 496, 193);
    QTest::newRow("CheckBox1") << QRect(632, 159, 281, 17);
    QTest::newRow("Edit1") << QRect(904, 152, 25, 31);
    QTest::newRow("Memo2") << QRect(48, 32, 489, 249);
    QTest::newRow("Memo3") << QRect(640, 336, 481, 185);
    QTest::newRow("Edit3") << QRect(952, 152, 153, 27);
    QTest::newRow("Edit4") << QRect(952, 192, 153, 27);
    QTest::newRow("Edit5") << QRect(952, 232, 153, 27);
    QTest::newRow("CheckitBtn") << QRect(928, 280, 177, 33);
    QTest::newRow("CheckBox2") << QRect(632, 191, 281, 17);
    QTest::newRow("Edit2") << QRect(904, 184, 25, 31);
    QTest::newRow("CheckBox3") << QRect(632, 231, 281, 17);
}

void TLayoutTest::geometryMatchesTheDesignAtOneAndAHalf() {
    QFETCH(QRect, design);
    const qreal scale = form->devicePixelRatioF();
    // The rectangles hold at this scale alone, so a run at any other stops here instead of failing
    // row by row.
    QCOMPARE(scale, 1.5);
    // The design's 1262 x 610, below the menu bar.
    const QSize client =
        (form->windowHandle()->size() - QSize(0, form->findChild<QMenuBar*>()->height())) * scale;
    // Whole device-independent pixels cannot hit the design exactly: 841 x 407 of them make 1261.5
    // x 610.5 device pixels, hence the allowance of one.
    QVERIFY(qAbs(client.width() - 1262) <= 1 && qAbs(client.height() - 610) <= 1);
    const QWidget* form1Design = child<QWidget>("Panel1")->parentWidget();
    QCOMPARE(form1Design->size(), form1Design->minimumSize());

    const QWidget* widget = child<QWidget>(QTest::currentDataTag());
    const QRect actual = widget->geometry();
    // Takes a device-independent value first and a device one second. Rounding to whole units
    // shifts an edge by up to half a unit, or 0.75 device pixels at 1.5: a design x of 952 becomes
    // 635, which is 952.5 again.
    const auto near = [scale](qreal dip, qreal device) { return qAbs(dip * scale - device) <= 1.0; };
    // A check box is at least as tall as it needs to be, about the middle of its row.
    const bool grows = qobject_cast<const QCheckBox*>(widget) != nullptr;
    // CheckBox1 has its middle at 159 + 17 / 2 = 167.5. Drawn 20 units tall from y = 102, its
    // middle would be 112 units, or 168 device pixels, and its height 30, so it would pass
    // although its top is not at 159.
    const bool placed = grows
                            ? near(actual.y() + actual.height() / 2.0, design.y() + design.height() / 2.0) &&
                                  actual.height() * scale >= design.height()
                            : near(actual.y(), design.y()) && near(actual.height(), design.height());
    QVERIFY2(near(actual.x(), design.x()) && near(actual.width(), design.width()) && placed,
             qPrintable(QStringLiteral("geometry in device-independent pixels: %1,%2 %3x%4")
                            .arg(actual.x())
                            .arg(actual.y())
                            .arg(actual.width())
                            .arg(actual.height())));
}

// Designer stores whole point sizes only, so the 8.5 pt of the controls without a font of their own comes
// from the window's font.
void TLayoutTest::controlsWithoutAFontOfTheirOwnAreEightAndAHalfPoints() {
    for (const char* name : {"Label2", "Memo3", "Edit3", "Edit4", "Edit5"}) {
        // pointSizeF is needed here, as pointSize gives a whole number and could not tell 8.5 from
        // its neighbours.
        QCOMPARE(child<QWidget>(name)->font().pointSizeF(), 8.5);
    }
}

void TLayoutTest::focusStartsOnSolveAndFollowsTheTabOrder() {
    QCOMPARE(QApplication::focusWidget()->objectName(), Designed.tabOrder.first());
    QStringList visited;
    // One Tab for each control, so that the last press has to bring the focus round to where it
    // began.
    for (qsizetype i = 0; i < Designed.tabOrder.size(); ++i) {
        // The key goes to whichever widget has the focus by now, since the press before moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    // The order turned by one place: for A, B, C the visits are B, C, A.
    QCOMPARE(visited, Designed.tabOrder.mid(1) + Designed.tabOrder.mid(0, 1));
}

void TLayoutTest::showsItsIcon() {
    const QIcon icon = form->windowIcon();
    QVERIFY(!icon.isNull());
    const QImage drawn = icon.pixmap(QSize(64, 64), 1.0).toImage();
    // An icon may give a smaller pixmap than was asked for, and the pixel tested next is only
    // meaningful at 64 x 64.
    QCOMPARE(drawn.size(), QSize(64, 64));
    // Inside the icon's rectangle, its pale yellow.
    QCOMPARE(drawn.pixelColor(10, 15).rgb(), QColor(0xffffdd).rgb());
}

// Maximised on a screen larger than the design: the panel fills the window above the caption, the caption
// spans the bottom edge at its own height, and every other control keeps its place from its parent's
// top-left corner.
void TLayoutTest::largerThanTheDesignThePanelAndTheCaptionFillTheWindow() {
    // Positions are noted before the window grows, in tab order, so that index k finds the same
    // control again below. As text with the name in it, a mismatch shows which control moved and
    // where to.
    QStringList placed;
    for (const QString& name : Designed.tabOrder) {
        const QWidget* control = child<QWidget>(qPrintable(name));
        placed.append(name + QStringLiteral(" at %1,%2").arg(control->x()).arg(control->y()));
    }
    const int captionHeight = child<QWidget>("StaticText1")->height();
    const QSize design = form->size();
    form->showMaximized();
    // Maximising takes effect only when the window system answers, so the size is polled. Both
    // sides have to grow, which a screen no larger than the design cannot give.
    QTRY_VERIFY2(form->width() > design.width() && form->height() > design.height(),
                 "maximised on a screen larger than the design");
    // The window below the menu bar.
    const QSize window = form->size() - QSize(0, form->findChild<QMenuBar*>()->height());
    // Polled as well, because the layout may follow the window's new size a little later. Once the
    // caption is in place, the panel is compared without waiting.
    QTRY_COMPARE(child<QWidget>("StaticText1")->geometry(),
                 QRect(0, window.height() - captionHeight, window.width(), captionHeight));
    QCOMPARE(child<QWidget>("Panel1")->geometry(),
             QRect(0, 0, window.width(), window.height() - captionHeight));
    for (qsizetype k = 0; k < Designed.tabOrder.size(); ++k) {
        const QString& name = Designed.tabOrder.at(k);
        const QWidget* control = child<QWidget>(qPrintable(name));
        if (name != QLatin1String("StaticText1")) {
            QCOMPARE(name + QStringLiteral(" at %1,%2").arg(control->x()).arg(control->y()), placed.at(k));
        }
    }
}

// Supplies a main function with an application object, which widgets need before they can be made.
QTEST_MAIN(TLayoutTest)
#include "layout_test.moc"
