// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>

#include <algorithm>
#include <array>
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
    void focusRingsKeepOffTheText_data();
    void focusRingsKeepOffTheText();

private:
    // The control before this one in the order of Tab, the last one before the first.
    QWidget* beforeInTabOrder(const QString& name) const;
    // Moves the focus to the control by the keyboard, with Tab from the control before it.
    void tabTo(const QString& name);
};

namespace {

// The default scheme, the dark one and a high-contrast one, each a row of `_data`.
void AddSchemeRows() {
    QTest::addColumn<QPalette>("scheme");
    QTest::newRow("default palette") << QApplication::palette();
    QTest::newRow("dark palette") << quillory::testing::DarkPalette();
    QTest::newRow("high-contrast palette") << quillory::testing::HighContrastPalette();
}

// The middle of each side of `rect`, in `widget`'s coordinates, as device pixels of an image of the window:
// the outermost whole device pixel of that side, and the direction inwards. The tests grab the whole window,
// as the screen shows it: the edges lie on the window's device pixels, which need not be the design's own,
// below the menu bar.
struct TSidePixel {
    QPoint At;
    QPoint Inwards;
};

std::array<TSidePixel, 4> SideMiddles(const QWidget* surface, const QWidget* widget, const QRect& rect,
                                      qreal scale) {
    const QRectF area(QPointF(widget->mapTo(surface, rect.topLeft())) * scale, QSizeF(rect.size()) * scale);
    const int left = int(std::ceil(area.left()));
    const int top = int(std::ceil(area.top()));
    const int right = int(std::floor(area.right())) - 1;
    const int bottom = int(std::floor(area.bottom())) - 1;
    const int x = int(area.center().x());
    const int y = int(area.center().y());
    return {{{{x, top}, {0, 1}}, {{x, bottom}, {0, -1}}, {{left, y}, {1, 0}}, {{right, y}, {-1, 0}}}};
}

}  // namespace

QWidget* TFramesAndColoursTest::beforeInTabOrder(const QString& name) const {
    const qsizetype count = Designed.tabOrder.size();
    const qsizetype index = Designed.tabOrder.indexOf(name);
    return child<QWidget>(qPrintable(Designed.tabOrder.at((index + count - 1) % count)));
}

void TFramesAndColoursTest::tabTo(const QString& name) {
    beforeInTabOrder(name)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), name);
}

void TFramesAndColoursTest::textReadsOnItsBackground_data() {
    QTest::addColumn<QPalette>("scheme");
    QTest::addColumn<QColor>("window");        // the window's colour
    QTest::addColumn<QColor>("instructions");  // the instructions' fill
    QTest::addColumn<QColor>("caption");       // invalid: any blue that reads
    // The default scheme's tooltips are pale yellow, Qt's #ffffdc.
    const QPalette light = QApplication::palette();
    QTest::newRow("default palette") << light << light.color(QPalette::Button) << QColor(0xffffdc)
                                     << quillory::CaptionBlue;
    // The dark scheme's button face is nearly its boxes' fill, so the window takes its window colour.
    QTest::newRow("dark palette") << quillory::testing::DarkPalette() << QColor(0x222020) << QColor(0x3f3f36)
                                  << QColor();
    // The high-contrast scheme's link colour reads on its black window; no blue would.
    QTest::newRow("high-contrast palette") << quillory::testing::HighContrastPalette() << QColor(Qt::black)
                                           << QColor(Qt::black) << QColor(0xffff00);
}

void TFramesAndColoursTest::textReadsOnItsBackground() {
    QFETCH(QPalette, scheme);
    QFETCH(QColor, window);
    QFETCH(QColor, instructions);
    QFETCH(QColor, caption);
    // Switched while the window is open, as a desktop does when its colour scheme changes.
    QApplication::setPalette(scheme);
    QCoreApplication::processEvents();  // which delivers the palette change
    QCOMPARE(form->palette().color(QPalette::Window), window);

    // The instructions read as the desktop's tooltips do.
    const QPalette memo = child<QPlainTextEdit>("Memo2")->palette();
    QCOMPARE(memo.color(QPalette::Base), instructions);
    const double instructionContrast =
        quillory::ContrastRatio(memo.color(QPalette::Text), memo.color(QPalette::Base));
    QVERIFY2(instructionContrast >= quillory::ReadableContrast,
             qPrintable(memo.color(QPalette::Text).name() + " at " + QString::number(instructionContrast)));

    const QColor shown = child<QLabel>("StaticText1")->palette().color(QPalette::WindowText);
    if (caption.isValid()) {
        QCOMPARE(shown, caption);
    } else {
        QVERIFY2(shown.blue() > qMax(shown.red(), shown.green()), qPrintable(shown.name()));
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
    QTest::addColumn<GroupColours>("instructions");  // the instructions' fill
    // The dark scheme's button face is nearly its boxes' fill, so the window takes its window colour.
    QTest::newRow("dark palette") << quillory::testing::DarkPalette()
                                  << GroupColours{QColor(0x222020), QColor(0x222020), QColor(0x222020)}
                                  << GroupColours{QColor(0x3f3f36), QColor(0x3f3f36), QColor(0x3f3f36)};
    // Each group its own button face, window and fill. The disabled group's button face is nearly white, its
    // fill, so that group takes its window colour. The inactive group's tooltip text does not read on its
    // tooltips' fill, nor the disabled group's, so the instructions' text is another there.
    QPalette apart;
    const struct {
        QPalette::ColorGroup group;
        QColor button, window, tipBase, tipText;
    } groups[] = {
        {QPalette::Active, QColor(0xc8c4bc), QColor(0xefebe7), QColor(0xffffe1), QColor(Qt::black)},
        {QPalette::Inactive, QColor(0x3a3a3a), QColor(0x5a5a5a), QColor(0x2a2a40), QColor(0x3a3a70)},
        {QPalette::Disabled, QColor(0xf8f8f8), QColor(0xb4b4b4), QColor(0xe0e0e0), QColor(0xa0a0a0)}};
    for (const auto& [group, button, window, tipBase, tipText] : groups) {
        apart.setColor(group, QPalette::Button, button);
        apart.setColor(group, QPalette::Window, window);
        apart.setColor(group, QPalette::ToolTipBase, tipBase);
        apart.setColor(group, QPalette::ToolTipText, tipText);
        apart.setColor(group, QPalette::Base, QColor(Qt::white));
        apart.setColor(group, QPalette::WindowText, QColor(Qt::black));
        apart.setColor(group, QPalette::Link, QColor(0x0000ee));
    }
    QTest::newRow("groups apart") << apart
                                  << GroupColours{QColor(0xc8c4bc), QColor(0x3a3a3a), QColor(0xb4b4b4)}
                                  << GroupColours{QColor(0xffffe1), QColor(0x2a2a40), QColor(0xe0e0e0)};
}

// The window's colour, the caption's and the instructions', group by group, so that the window reads as the
// scheme has it when it is inactive or disabled too.
void TFramesAndColoursTest::followsTheSchemeInEveryGroup() {
    QFETCH(QPalette, scheme);
    QFETCH(GroupColours, windows);
    QFETCH(GroupColours, instructions);
    QApplication::setPalette(scheme);
    QCoreApplication::processEvents();
    const QPalette shown = form->palette();
    const QPalette caption = child<QLabel>("StaticText1")->palette();
    const QPalette memo = child<QPlainTextEdit>("Memo2")->palette();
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
        const QColor fill = memo.color(group, QPalette::Base);
        QVERIFY2(fill == instructions[k], qPrintable(QStringLiteral("%1: instructions' fill %2, not %3")
                                                         .arg(name, fill.name(), instructions[k].name())));
        const QColor words = memo.color(group, QPalette::Text);
        const double readable = quillory::ContrastRatio(words, fill);
        QVERIFY2(readable >= quillory::ReadableContrast,
                 qPrintable(QStringLiteral("%1: instructions %2 on %3 is %4:1")
                                .arg(name, words.name(), fill.name())
                                .arg(readable)));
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
    const qreal scale = form->devicePixelRatioF();
    const QImage drawn = form->grab().toImage();
    const QColor window = form->palette().color(QPalette::Window);
    for (const char* name : {"Memo1", "Memo2", "Memo3"}) {
        auto* memo = child<QPlainTextEdit>(name);
        const QColor ground = memo->palette().color(QPalette::Base);
        const QRectF edges(QPointF(memo->mapTo(form, QPoint(0, 0))) * scale, QSizeF(memo->size()) * scale);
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
    AddSchemeRows();
}

// WCAG 1.4.11: what shows a control stands out at 3:1 or more from what lies next to it. At the middle of
// each side of a frame or a button's outline, one of its two outermost device pixels does, against the window
// and, for a focus ring or a check box, against the box's fill too. A focus ring also stands out so from the
// frame that the control shows without the focus, so that the focus shows in its colour, not only in its
// width.
void TFramesAndColoursTest::framesAndFocusStandOutInEveryScheme() {
    QFETCH(QPalette, scheme);
    QApplication::setPalette(scheme);
    QCoreApplication::processEvents();
    const QColor window = form->palette().color(QPalette::Window);
    const QColor base = child<QWidget>("Edit3")->palette().color(QPalette::Base);
    const QColor face = child<QWidget>("SolveitBtn")->palette().color(QPalette::Button);
    // Where the scheme gives its boxes a fill apart from its window and button face at all, the window
    // keeps them apart; a high-contrast scheme's are all black.
    if (quillory::ContrastRatio(scheme.color(QPalette::Window), scheme.color(QPalette::Base)) >=
            quillory::BoxFillContrast ||
        quillory::ContrastRatio(scheme.color(QPalette::Button), scheme.color(QPalette::Base)) >=
            quillory::BoxFillContrast) {
        QVERIFY2(quillory::ContrastRatio(window, base) >= quillory::BoxFillContrast,
                 qPrintable(window.name() + " by " + base.name()));
    }
    const auto edge = [&](const QImage& drawn, const QWidget* widget, const QRect& rect,
                          std::initializer_list<QColor> grounds) {
        const auto against = [&](QPoint at) {
            double least = 21;
            for (const QColor& ground : grounds) {
                least = std::min(least, quillory::ContrastRatio(drawn.pixelColor(at), ground));
            }
            return least;
        };
        double least = 21;
        for (const auto& [at, inwards] : SideMiddles(form, widget, rect, drawn.devicePixelRatio())) {
            least = std::min(least, std::max(against(at), against(at + inwards)));
        }
        return least;
    };
    // The least contrast, at the middle of each side, between a ring's outermost device pixel and the
    // frame's, each where it lies.
    const auto ringByFrame = [&](const QImage& unfocused, const QRect& frame, const QImage& focused,
                                 const QWidget* widget, const QRect& ring) {
        const qreal scale = focused.devicePixelRatio();
        const auto frames = SideMiddles(form, widget, frame, scale);
        const auto rings = SideMiddles(form, widget, ring, scale);
        double least = 21;
        for (std::size_t side = 0; side < frames.size(); ++side) {
            least = std::min(least, quillory::ContrastRatio(unfocused.pixelColor(frames[side].At),
                                                            focused.pixelColor(rings[side].At)));
        }
        return least;
    };
    const auto check = [](const char* what, double contrast) {
        QVERIFY2(contrast >= quillory::VisibleContrast,
                 qPrintable(QStringLiteral("%1 at %2:1").arg(what).arg(contrast)));
    };

    const QImage drawn = form->grab().toImage();
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Memo1", "Memo2", "Memo3"}) {
        const QWidget* box = child<QWidget>(name);
        check(name, edge(drawn, box, box->rect(), {window}));
    }
    for (const char* name : {"SolveitBtn", "CheckitBtn"}) {
        const QWidget* button = child<QWidget>(name);
        check(name, edge(drawn, button, button->rect(), {window}));
    }
    auto* switchBox = child<QCheckBox>("CheckBox1");
    QStyleOptionButton option;
    option.initFrom(switchBox);
    const QRect indicator =
        switchBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, switchBox);
    check("CheckBox1's box", edge(drawn, switchBox, indicator, {window, base}));

    // Focus rings, after the keyboard has moved the focus to each.
    tabTo(QStringLiteral("Edit4"));
    const QWidget* guess = child<QWidget>("Edit4");
    const QImage onGuess = form->grab().toImage();
    check("Edit4's focus ring", edge(onGuess, guess, guess->rect(), {window, base}));
    check("Edit4's focus ring by its frame",
          ringByFrame(drawn, guess->rect(), onGuess, guess, guess->rect()));
    tabTo(QStringLiteral("Memo3"));
    const QWidget* answers = child<QWidget>("Memo3");
    const QImage onAnswers = form->grab().toImage();
    check("Memo3's focus ring", edge(onAnswers, answers, answers->rect(), {window, base}));
    check("Memo3's focus ring by its frame",
          ringByFrame(drawn, answers->rect(), onAnswers, answers, answers->rect()));
    tabTo(QStringLiteral("CheckBox1"));
    option.initFrom(switchBox);
    option.text = switchBox->text();
    const QRect label = switchBox->style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, switchBox);
    check("CheckBox1's focus ring", edge(form->grab().toImage(), switchBox, label, {window}));
    tabTo(QStringLiteral("CheckitBtn"));
    auto* button = child<QPushButton>("CheckitBtn");
    QStyleOptionButton buttonOption;
    buttonOption.initFrom(button);
    const QRect ring = button->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &buttonOption, button);
    const QImage onButton = form->grab().toImage();
    check("CheckitBtn's focus ring", edge(onButton, button, ring, {face}));
    check("CheckitBtn's focus ring by its outline",
          ringByFrame(drawn, button->rect(), onButton, button, ring));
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
    QWidget* widget = child<QWidget>(qPrintable(control));
    tabTo(control);
    QRect ring = widget->rect();
    QColor ground = widget->palette().color(QPalette::Base);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        ring = button->style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button);
        ground = button->palette().color(QPalette::Button);
    }
    const QImage drawn = form->grab().toImage();
    const qreal scale = drawn.devicePixelRatio();
    const QPointF corner = QPointF(widget->mapTo(form, ring.topLeft())) * scale;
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

void TFramesAndColoursTest::focusRingsKeepOffTheText_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPalette::ColorRole>("textRole");
    QTest::addColumn<QPalette::ColorRole>("groundRole");
    QTest::newRow("CheckitBtn") << "CheckitBtn" << QPalette::ButtonText << QPalette::Button;  // descenders
    QTest::newRow("SolveitBtn") << "SolveitBtn" << QPalette::ButtonText << QPalette::Button;
    QTest::newRow("CheckBox2") << "CheckBox2" << QPalette::WindowText << QPalette::Window;
    QTest::newRow("StaticText1") << "StaticText1" << QPalette::WindowText << QPalette::Window;
}

// Run at several scales by CMake. The ring's pixels, those that the focus changes to a colour that stands out
// from the ground, lie outside the box of the text's ink: the pixels nearer the text's colour than the
// ground's before the focus came (a check box's only beside its indicator).
void TFramesAndColoursTest::focusRingsKeepOffTheText() {
    QFETCH(QString, control);
    QFETCH(QPalette::ColorRole, textRole);
    QFETCH(QPalette::ColorRole, groundRole);
    QWidget* widget = child<QWidget>(qPrintable(control));
    QRect textArea = widget->rect();
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        textArea = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    }
    const QColor text = widget->palette().color(textRole);
    const QColor ground = widget->palette().color(groundRole);
    beforeInTabOrder(control)->setFocus();
    const QImage unfocused = form->grab().toImage();
    tabTo(control);
    const QImage focused = form->grab().toImage();
    const qreal scale = focused.devicePixelRatio();
    const auto devicePixels = [&](const QRect& rect) {
        const QRectF area(QPointF(widget->mapTo(form, rect.topLeft())) * scale, QSizeF(rect.size()) * scale);
        return QRect(QPoint(int(std::ceil(area.left())), int(std::ceil(area.top()))),
                     QPoint(int(std::floor(area.right())) - 1, int(std::floor(area.bottom())) - 1));
    };
    const QRect whole = devicePixels(widget->rect());
    const QRect inText = devicePixels(textArea);
    QRect ink;
    for (int y = inText.top(); y <= inText.bottom(); ++y) {
        for (int x = inText.left(); x <= inText.right(); ++x) {
            const QColor pixel = unfocused.pixelColor(x, y);
            if (quillory::ContrastRatio(pixel, text) < quillory::ContrastRatio(pixel, ground)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(!ink.isEmpty(), qPrintable(control + " shows no text"));
    int ringPixels = 0;
    for (int y = whole.top(); y <= whole.bottom(); ++y) {
        for (int x = whole.left(); x <= whole.right(); ++x) {
            // Changed, and to a colour that stands out from the ground: not the tint that some styles, Fusion
            // among them, give a focused button's face.
            const QColor before = unfocused.pixelColor(x, y);
            const QColor after = focused.pixelColor(x, y);
            if (qAbs(before.red() - after.red()) + qAbs(before.green() - after.green()) +
                        qAbs(before.blue() - after.blue()) <=
                    30 ||
                quillory::ContrastRatio(after, ground) < quillory::VisibleContrast) {
                continue;
            }
            ++ringPixels;
            QVERIFY2(!ink.contains(x, y),
                     qPrintable(
                         QStringLiteral("%1 at %2: ring at device pixel %3,%4 of the text's ink %5,%6 %7x%8")
                             .arg(control)
                             .arg(scale)
                             .arg(x - whole.left())
                             .arg(y - whole.top())
                             .arg(ink.left() - whole.left())
                             .arg(ink.top() - whole.top())
                             .arg(ink.width())
                             .arg(ink.height())));
        }
    }
    QVERIFY2(ringPixels > 0, qPrintable(control + " shows no focus ring"));
}

QTEST_MAIN(TFramesAndColoursTest)
#include "frames_and_colours_test.moc"
