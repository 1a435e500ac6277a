#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "dark_palette.h"
#include "form1_fixture.h"
#include "readable_colour.h"

class TFramesAndColoursTest : public TForm1Fixture {
    Q_OBJECT

private slots:
    void textReadsOnItsBackground_data();
    void textReadsOnItsBackground();
    void followsTheSchemeInEveryGroup_data();
    void followsTheSchemeInEveryGroup();
    void checkBoxesAreDrawnWhole();
    void framesAreDrawnWhole();
    void framesAndFocusStandOutInEveryScheme_data();
    void framesAndFocusStandOutInEveryScheme();
    void focusRingsAreTwoDevicePixelsWide_data();
    void focusRingsAreTwoDevicePixelsWide();
};

void TFramesAndColoursTest::textReadsOnItsBackground_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("default palette") << false;
    QTest::newRow("dark palette") << true;
}

void TFramesAndColoursTest::textReadsOnItsBackground() {
    QFETCH(bool, dark);
    // Switched while the window is open, as a desktop does when its colour scheme changes.
    if (dark) {
        QApplication::setPalette(quillory::testing::DarkPalette());
        QCoreApplication::processEvents();  // which delivers the palette change
    }
    // The button face, unless that is nearly the boxes' fill, as in the dark scheme.
    const QPalette scheme = QApplication::palette();
    const QColor window = form->palette().color(QPalette::Window);
    QCOMPARE(window, dark ? scheme.color(QPalette::Window) : scheme.color(QPalette::Button));

    const auto* instructions = child<QPlainTextEdit>("Memo2");
    QCOMPARE(instructions->palette().color(QPalette::Base), QColor(255, 255, 221));
    const double instructionContrast = quillory::ContrastRatio(instructions->palette().color(QPalette::Text),
                                                               instructions->palette().color(QPalette::Base));
    QVERIFY2(instructionContrast >= 4.5, qPrintable(QString::number(instructionContrast)));

    const QColor caption = child<QLabel>("StaticText1")->palette().color(QPalette::WindowText);
    QVERIFY2(caption.blue() > qMax(caption.red(), caption.green()), qPrintable(caption.name()));
    if (!dark) {
        QCOMPARE(caption, QColor(0, 0, 255));
    }
    // Labels and check boxes draw their text straight onto the window.
    for (const char* name : {"StaticText1", "Label1", "Label2", "CheckBox1", "CheckBox2", "CheckBox3"}) {
        const QColor text = child<QWidget>(name)->palette().color(QPalette::WindowText);
        const double ratio = quillory::ContrastRatio(text, window);
        QVERIFY2(
            ratio >= 4.5,
            qPrintable(
                QStringLiteral("%1: %2 on %3 is %4:1").arg(name, text.name(), window.name()).arg(ratio)));
    }
}

using GroupColours = QList<QColor>;  // Active, Inactive, Disabled

void TFramesAndColoursTest::followsTheSchemeInEveryGroup_data() {
    QTest::addColumn<QPalette>("scheme");
    QTest::addColumn<GroupColours>("windows");
    // The dark scheme's button face is nearly its boxes' fill, so the window takes its window colour.
    QTest::newRow("dark palette") << quillory::testing::DarkPalette()
                                  << GroupColours{QColor(0x222020), QColor(0x222020), QColor(0x222020)};
    // Each group its own button face, window and fill. The disabled group's button face is nearly white, its
    // fill, so that group takes its window colour.
    QPalette apart;
    const struct {
        QPalette::ColorGroup group;
        QColor button, window;
    } groups[] = {{QPalette::Active, QColor(0xc8c4bc), QColor(0xefebe7)},
                  {QPalette::Inactive, QColor(0x3a3a3a), QColor(0x5a5a5a)},
                  {QPalette::Disabled, QColor(0xf8f8f8), QColor(0xb4b4b4)}};
    for (const auto& [group, button, window] : groups) {
        apart.setColor(group, QPalette::Button, button);
        apart.setColor(group, QPalette::Window, window);
        apart.setColor(group, QPalette::Base, QColor(Qt::white));
        apart.setColor(group, QPalette::WindowText, QColor(Qt::black));
        apart.setColor(group, QPalette::Link, QColor(0x0000ee));
    }
    QTest::newRow("groups apart") << apart
                                  << GroupColours{QColor(0xc8c4bc), QColor(0x3a3a3a), QColor(0xb4b4b4)};
}

// The window's colour and the caption's, group by group, so that the window reads as the scheme has it when
// it is inactive or disabled too.
void TFramesAndColoursTest::followsTheSchemeInEveryGroup() {
    QFETCH(QPalette, scheme);
    QFETCH(GroupColours, windows);
    QApplication::setPalette(scheme);
    QCoreApplication::processEvents();
    const QPalette shown = form->palette();
    const QPalette caption = child<QLabel>("StaticText1")->palette();
    const std::pair<QPalette::ColorGroup, const char*> groups[] = {
        {QPalette::Active, "active"}, {QPalette::Inactive, "inactive"}, {QPalette::Disabled, "disabled"}};
    for (std::size_t k = 0; k < std::size(groups); ++k) {
        const auto [group, name] = groups[k];
        const QColor window = shown.color(group, QPalette::Window);
        QVERIFY2(
            window == windows[k],
            qPrintable(QStringLiteral("%1: window %2, not %3").arg(name, window.name(), windows[k].name())));
        const QColor text = caption.color(group, QPalette::WindowText);
        const double ratio = quillory::ContrastRatio(text, window);
        QVERIFY2(ratio >= quillory::ReadableContrast,
                 qPrintable(QStringLiteral("%1: caption %2 on %3 is %4:1")
                                .arg(name, text.name(), window.name())
                                .arg(ratio)));
    }
}

// Run at several scales by CMake.
void TFramesAndColoursTest::checkBoxesAreDrawnWhole() {
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
        auto* box = child<QCheckBox>(name);
        QVERIFY2(box->height() >= box->sizeHint().height(), name);
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QVERIFY2(box->rect().contains(indicator),
                 qPrintable(QStringLiteral("%1 at %2: indicator %3,%4 %5x%6 in %7x%8")
                                .arg(name)
                                .arg(form->devicePixelRatioF())
                                .arg(indicator.x())
                                .arg(indicator.y())
                                .arg(indicator.width())
                                .arg(indicator.height())
                                .arg(box->width())
                                .arg(box->height())));
    }
}

// Run at several scales by CMake. Each text box's frame shows on all four sides: next to each side's middle
// and quarters, within a device pixel of the edge, a pixel neither of the box's ground nor the window's.
void TFramesAndColoursTest::framesAreDrawnWhole() {
    QWidget* design = child<QWidget>("Panel1")->parentWidget();
    const qreal scale = form->devicePixelRatioF();
    const QImage drawn = design->grab().toImage();
    const QColor window = form->palette().color(QPalette::Window);
    for (const char* name : {"Memo1", "Memo2", "Memo3"}) {
        auto* memo = child<QPlainTextEdit>(name);
        const QColor ground = memo->palette().color(QPalette::Base);
        const QRectF edges(QPointF(memo->mapTo(design, QPoint(0, 0))) * scale, QSizeF(memo->size()) * scale);
        const auto isFrame = [&](int x, int y) {
            const QColor pixel = drawn.pixelColor(x, y);
            const auto far = [&pixel](const QColor& from) {
                return qAbs(pixel.red() - from.red()) + qAbs(pixel.green() - from.green()) +
                           qAbs(pixel.blue() - from.blue()) >
                       30;
            };
            return far(ground) && far(window);
        };
        QStringList missing;
        for (const qreal along : {0.25, 0.5, 0.75}) {
            const int x = int(edges.left() + edges.width() * along);
            const int y = int(edges.top() + edges.height() * along);
            const int top = int(std::ceil(edges.top()));
            const int bottom = int(std::floor(edges.bottom())) - 1;
            const int left = int(std::ceil(edges.left()));
            const int right = int(std::floor(edges.right())) - 1;
            if (!isFrame(x, top) && !isFrame(x, top + 1))
                missing.append(QStringLiteral("top"));
            if (!isFrame(x, bottom) && !isFrame(x, bottom - 1))
                missing.append(QStringLiteral("bottom"));
            if (!isFrame(left, y) && !isFrame(left + 1, y))
                missing.append(QStringLiteral("left"));
            if (!isFrame(right, y) && !isFrame(right - 1, y))
                missing.append(QStringLiteral("right"));
        }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(),
                 qPrintable(
                     QStringLiteral("%1 at %2 has no %3 edge").arg(name).arg(scale).arg(missing.join(", "))));
    }
}

void TFramesAndColoursTest::framesAndFocusStandOutInEveryScheme_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("default palette") << false;
    QTest::newRow("dark palette") << true;
}

// WCAG 1.4.11: what shows a control stands out at 3:1 or more from what lies next to it. At the middle of
// each side of a frame, one of its two outermost device pixels does, against the window and, for a focus
// ring or a check box, against the box's fill too.
void TFramesAndColoursTest::framesAndFocusStandOutInEveryScheme() {
    QFETCH(bool, dark);
    if (dark) {
        QApplication::setPalette(quillory::testing::DarkPalette());
        QCoreApplication::processEvents();
    }
    QWidget* design = child<QWidget>("Panel1")->parentWidget();
    const QColor window = form->palette().color(QPalette::Window);
    const QColor base = child<QWidget>("Edit3")->palette().color(QPalette::Base);
    const QColor face = child<QWidget>("SolveitBtn")->palette().color(QPalette::Button);
    QVERIFY2(quillory::ContrastRatio(window, base) >= quillory::BoxFillContrast,
             qPrintable(window.name() + " by " + base.name()));
    const auto edge = [&](const QImage& drawn, const QWidget* widget, const QRect& rect,
                          std::initializer_list<QColor> grounds) {
        const qreal scale = drawn.devicePixelRatio();
        const QRectF area(QPointF(widget->mapTo(design, rect.topLeft())) * scale,
                          QSizeF(rect.size()) * scale);
        const int left = int(std::ceil(area.left()));
        const int top = int(std::ceil(area.top()));
        const int right = int(std::floor(area.right())) - 1;
        const int bottom = int(std::floor(area.bottom())) - 1;
        const int x = int(area.center().x());
        const int y = int(area.center().y());
        const auto against = [&](int px, int py) {
            double least = 21;
            for (const QColor& ground : grounds) {
                least = std::min(least, quillory::ContrastRatio(drawn.pixelColor(px, py), ground));
            }
            return least;
        };
        return std::min({std::max(against(x, top), against(x, top + 1)),
                         std::max(against(x, bottom), against(x, bottom - 1)),
                         std::max(against(left, y), against(left + 1, y)),
                         std::max(against(right, y), against(right - 1, y))});
    };
    const auto check = [](const char* what, double contrast) {
        QVERIFY2(contrast >= quillory::VisibleContrast,
                 qPrintable(QStringLiteral("%1 at %2:1").arg(what).arg(contrast)));
    };

    QImage drawn = design->grab().toImage();
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Memo1", "Memo2", "Memo3"}) {
        const QWidget* box = child<QWidget>(name);
        check(name, edge(drawn, box, box->rect(), {window}));
    }
    auto* switchBox = child<QCheckBox>("CheckBox1");
    QStyleOptionButton option;
    option.initFrom(switchBox);
    const QRect indicator =
        switchBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, switchBox);
    check("CheckBox1's box", edge(drawn, switchBox, indicator, {window, base}));

    // Focus rings, after the keyboard has moved the focus to each.
    const auto tabTo = [this](const char* name) {
        const int index = int(Designed.tabOrder.indexOf(QLatin1String(name)));
        child<QWidget>(qPrintable(Designed.tabOrder.at(index - 1)))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
    };
    tabTo("Edit4");
    const QWidget* guess = child<QWidget>("Edit4");
    check("Edit4's focus ring", edge(design->grab().toImage(), guess, guess->rect(), {window, base}));
    tabTo("Memo3");
    const QWidget* answers = child<QWidget>("Memo3");
    check("Memo3's focus ring", edge(design->grab().toImage(), answers, answers->rect(), {window, base}));
    tabTo("CheckBox1");
    option.initFrom(switchBox);
    option.text = switchBox->text();
    const QRect label = switchBox->style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, switchBox);
    check("CheckBox1's focus ring", edge(design->grab().toImage(), switchBox, label, {window}));
    tabTo("CheckitBtn");
    auto* button = child<QPushButton>("CheckitBtn");
    QStyleOptionButton buttonOption;
    buttonOption.initFrom(button);
    const QRect ring = button->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &buttonOption, button);
    check("CheckitBtn's focus ring", edge(design->grab().toImage(), button, ring, {face}));
}

void TFramesAndColoursTest::focusRingsAreTwoDevicePixelsWide_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("Edit4") << "Edit4";            // a one-line box's frame, drawn by the style
    QTest::newRow("Memo3") << "Memo3";            // a text box's own frame
    QTest::newRow("CheckitBtn") << "CheckitBtn";  // the style's focus rectangle, on the button's face
}

// After the keyboard has moved the focus there, at the middle of the ring's top side, both outermost device
// pixels stand out from what the ring lies on.
void TFramesAndColoursTest::focusRingsAreTwoDevicePixelsWide() {
    QFETCH(QString, control);
    QWidget* design = child<QWidget>("Panel1")->parentWidget();
    QWidget* widget = child<QWidget>(qPrintable(control));
    child<QWidget>(qPrintable(Designed.tabOrder.at(Designed.tabOrder.indexOf(control) - 1)))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), widget);
    QRect ring = widget->rect();
    QColor ground = widget->palette().color(QPalette::Base);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        ring = button->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button);
        ground = button->palette().color(QPalette::Button);
    }
    const QImage drawn = design->grab().toImage();
    const qreal scale = drawn.devicePixelRatio();
    const QPointF corner = QPointF(widget->mapTo(design, ring.topLeft())) * scale;
    const int x = int(corner.x() + ring.width() * scale / 2);
    const int top = int(std::ceil(corner.y()));
    for (const int y : {top, top + 1}) {
        const double contrast = quillory::ContrastRatio(drawn.pixelColor(x, y), ground);
        QVERIFY2(contrast >= quillory::VisibleContrast,
                 qPrintable(QStringLiteral("device row %1 of %2's ring: %3 on %4 is %5:1")
                                .arg(y - top + 1)
                                .arg(control, drawn.pixelColor(x, y).name(), ground.name())
                                .arg(contrast)));
    }
}

QTEST_MAIN(TFramesAndColoursTest)
#include "frames_and_colours_test.moc"
