// SPDX-License-Identifier: MIT
// The window's rules that need no window: readable colours, the statement's wrapping, how much of a text a
// box takes, the text the engine is given, and how each verdict's mark is drawn.
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include "commands.h"
#include "fitting_text.h"
#include "mark_shape.h"
#include "readable_colour.h"
#include "readable_icons.h"
#include "statement_wrap.h"
#include "verdict_mark.h"
#include "well_formed_utf8.h"
#include "window_placement.h"

class TRulesTest : public QObject {
    Q_OBJECT

private slots:
    void contrastRatiosAreWcags_data();
    void contrastRatiosAreWcags();
    void captionBlueReadsOnAnyBackground_data();
    void captionBlueReadsOnAnyBackground();
    void framesAndFocusStandOutInAnyScheme_data();
    void framesAndFocusStandOutInAnyScheme();
    void textReadsOnAnyFill_data();
    void textReadsOnAnyFill();
    void anIconStandsOutWhereAQuarterOfItDoes_data();
    void anIconStandsOutWhereAQuarterOfItDoes();
    void statementWrapsAnywhereOnlyAroundLongRuns_data();
    void statementWrapsAnywhereOnlyAroundLongRuns();
    void aBoxTakesWholeCharacters_data();
    void aBoxTakesWholeCharacters();
    void aBoxCountsCodePoints_data();
    void aBoxCountsCodePoints();
    void theEngineGetsWellFormedText_data();
    void theEngineGetsWellFormedText();
    void eachMarkHasItsOwnShape_data();
    void eachMarkHasItsOwnShape();
    void theWindowIsMaximisedWhereTheDesignDoesNotFit_data();
    void theWindowIsMaximisedWhereTheDesignDoesNotFit();
};

// The design is 841 x 407 device-independent pixels; a frame of 2 a side and a 24-pixel title bar; a menu bar
// of 19 above the design, or none where the desktop shows the menus.
void TRulesTest::theWindowIsMaximisedWhereTheDesignDoesNotFit_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("menuBar");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QRect>("client");
    QTest::newRow("full HD at 150 %") << QRect(0, 0, 1280, 720) << 0 << false << QRect(219, 167, 841, 407);
    QTest::newRow("full HD at 150 %, menu bar")
        << QRect(0, 0, 1280, 720) << 19 << false << QRect(219, 158, 841, 426);
    QTest::newRow("just fits") << QRect(0, 0, 845, 433) << 0 << false << QRect(2, 24, 841, 407);
    QTest::newRow("just fits with the menu bar")
        << QRect(0, 0, 845, 452) << 19 << false << QRect(2, 24, 841, 426);
    QTest::newRow("fits only without the menu bar")
        << QRect(0, 0, 845, 451) << 19 << true << QRect(2, 24, 841, 425);
    QTest::newRow("wide and short, 1920 x 600 at 150 %")
        << QRect(0, 0, 1280, 400) << 19 << true << QRect(2, 24, 1276, 374);
    QTest::newRow("narrow and tall") << QRect(0, 0, 800, 1200) << 19 << true << QRect(2, 24, 796, 1174);
    QTest::newRow("one pixel too short") << QRect(0, 0, 845, 432) << 0 << true << QRect(2, 24, 841, 406);
    QTest::newRow("1366 x 768 at 200 %, panel on top")
        << QRect(0, 27, 683, 357) << 19 << true << QRect(2, 51, 679, 331);
}

void TRulesTest::theWindowIsMaximisedWhereTheDesignDoesNotFit() {
    QFETCH(QRect, available);
    QFETCH(int, menuBar);
    QFETCH(bool, maximised);
    QFETCH(QRect, client);
    const auto placement = quillory::PlaceWindow(available, QMargins(2, 24, 2, 2), QSize(841, 407), menuBar);
    QCOMPARE(placement.maximised, maximised);
    QCOMPARE(placement.client, client);
}

void TRulesTest::contrastRatiosAreWcags_data() {
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");
    // Ratios that WCAG's own examples and checkers give.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same") << QColor(0x777777) << QColor(0x777777) << 1.0;
    QTest::newRow("#767676 on white") << QColor(0x767676) << QColor(Qt::white) << 4.54;
    QTest::newRow("#777777 on white") << QColor(0x777777) << QColor(Qt::white) << 4.48;
    QTest::newRow("blue on white") << QColor(0x0000ff) << QColor(Qt::white) << 8.59;
    QTest::newRow("red on white") << QColor(0xff0000) << QColor(Qt::white) << 4.0;
}

void TRulesTest::contrastRatiosAreWcags() {
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    const double computed = quillory::ContrastRatio(one, other);
    QVERIFY2(qAbs(computed - ratio) < 0.01, qPrintable(QString::number(computed)));
}

void TRulesTest::captionBlueReadsOnAnyBackground_data() {
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("link");
    QTest::addColumn<QColor>("expected");  // invalid: any colour that reads
    QTest::newRow("light grey keeps the blue")
        << QColor(0xefefef) << QColor(0x308cc6) << quillory::CaptionBlue;
    QTest::newRow("the blue wins over a link colour that reads too")
        << QColor(0xffffff) << QColor(0x0000aa) << quillory::CaptionBlue;
    QTest::newRow("dark grey takes a readable link colour")
        << QColor(0x202124) << QColor(0x8ab4f8) << QColor(0x8ab4f8);
    QTest::newRow("dark grey with a dark link mixes") << QColor(0x202124) << QColor(0x0000aa) << QColor();
    QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::blue) << QColor();
    QTest::newRow("mid blue") << QColor(0x3050c0) << QColor(0x3050c0) << QColor();
}

void TRulesTest::captionBlueReadsOnAnyBackground() {
    QFETCH(QColor, background);
    QFETCH(QColor, link);
    QFETCH(QColor, expected);
    const QColor chosen = quillory::ReadableBlue(background, link);
    QVERIFY2(quillory::ContrastRatio(chosen, background) >= quillory::ReadableContrast,
             qPrintable(chosen.name()));
    if (expected.isValid()) {
        QCOMPARE(chosen, expected);
    } else {
        QVERIFY2(chosen.blue() > qMax(chosen.red(), chosen.green()), qPrintable(chosen.name()));
    }
}

void TRulesTest::framesAndFocusStandOutInAnyScheme_data() {
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("base");
    QTest::newRow("default") << QColor(Qt::black) << QColor(0x308cc6) << QColor(0xefefef)
                             << QColor(Qt::white);
    // Its frame and its ring, each just off the fill, once stood 1.02:1 apart.
    QTest::newRow("dark") << QColor(Qt::white) << QColor(0x12608a) << QColor(0x222020) << QColor(0x3d3d3d);
    QTest::newRow("dark, on a button's face")
        << QColor(Qt::white) << QColor(0x12608a) << QColor(0x222020) << QColor(0x424245);
    QTest::newRow("high contrast, black")
        << QColor(Qt::white) << QColor(0x1aebff) << QColor(Qt::black) << QColor(Qt::black);
    QTest::newRow("high contrast, white")
        << QColor(Qt::black) << QColor(0x0000ee) << QColor(Qt::white) << QColor(Qt::white);
    // A light frame on a mid-grey window: the ring goes dark, against the window's farther side.
    QTest::newRow("mid grey") << QColor(Qt::white) << QColor(0x3daee9) << QColor(0x6e6e6e)
                              << QColor(0x7a7a7a);
    QTest::newRow("highlight the window's colour")
        << QColor(0x202020) << QColor(0xd0d0d0) << QColor(0xd0d0d0) << QColor(0xf4f4f4);
}

// A frame stands out at 3:1 from the window and the fill, and a focus ring from both and from the frame too,
// on whole 8-bit channels, as they are drawn. The ring keeps the highlight's hue, where it has one.
void TRulesTest::framesAndFocusStandOutInAnyScheme() {
    QFETCH(QColor, text);
    QFETCH(QColor, highlight);
    QFETCH(QColor, window);
    QFETCH(QColor, base);
    const QColor frame = quillory::OutlineColour(text, window, base);
    const QColor ring = quillory::FocusColour(highlight, window, base, frame);
    const std::pair<const char*, double> contrasts[] = {
        {"frame on the window", quillory::ContrastRatio(QColor(frame.rgb()), window)},
        {"frame on the fill", quillory::ContrastRatio(QColor(frame.rgb()), base)},
        {"ring on the window", quillory::ContrastRatio(QColor(ring.rgb()), window)},
        {"ring on the fill", quillory::ContrastRatio(QColor(ring.rgb()), base)},
        {"ring by the frame", quillory::ContrastRatio(QColor(ring.rgb()), QColor(frame.rgb()))}};
    for (const auto& [what, contrast] : contrasts) {
        QVERIFY2(contrast >= quillory::VisibleContrast,
                 qPrintable(QStringLiteral("%1 (frame %2, ring %3): %4:1")
                                .arg(what, frame.name(), ring.name())
                                .arg(contrast)));
    }
    if (highlight.hsvHue() >= 0) {
        QVERIFY2(qAbs(ring.hsvHue() - highlight.hsvHue()) <= 10,
                 qPrintable(QStringLiteral("ring %1 from highlight %2").arg(ring.name(), highlight.name())));
    }
}

void TRulesTest::textReadsOnAnyFill_data() {
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("expected");  // invalid: any colour that reads
    QTest::newRow("black on Qt's pale yellow") << QColor(Qt::black) << QColor(0xffffdc) << QColor(Qt::black);
    QTest::newRow("white on the dark scheme's olive")
        << QColor(Qt::white) << QColor(0x3f3f36) << QColor(Qt::white);
    QTest::newRow("grey on light grey") << QColor(0xa0a0a0) << QColor(0xe0e0e0) << QColor();
    QTest::newRow("navy on charcoal") << QColor(0x3a3a70) << QColor(0x2a2a40) << QColor();
    QTest::newRow("the fill's own colour") << QColor(0x808080) << QColor(0x808080) << QColor();
}

void TRulesTest::textReadsOnAnyFill() {
    QFETCH(QColor, text);
    QFETCH(QColor, fill);
    QFETCH(QColor, expected);
    const QColor chosen = quillory::ReadableText(text, fill);
    const double contrast = quillory::ContrastRatio(chosen, fill);
    QVERIFY2(contrast >= quillory::ReadableContrast,
             qPrintable(chosen.name() + " at " + QString::number(contrast)));
    if (expected.isValid()) {
        QCOMPARE(chosen, expected);
    }
}

void TRulesTest::statementWrapsAnywhereOnlyAroundLongRuns_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QTextOption::WrapMode>("wrap");
    const auto run = [](int length, char16_t ch = u'x') { return QString(length, QChar(ch)); };
    const auto byWords = QTextOption::WrapAtWordBoundaryOrAnywhere;
    QTest::newRow("ten thousand letters") << run(10000) << byWords;
    QTest::newRow("one more") << run(10001) << QTextOption::WrapAnywhere;
    QTest::newRow("two long words") << run(6000) + ' ' + run(6000) << byWords;
    QTest::newRow("two long lines") << run(6000) + '\n' + run(6000) << byWords;
    // Qt's line breaker may break after a tab or a hyphen, and between ideographs, but never at a no-break
    // space.
    QTest::newRow("words and tabs") << run(6000) + '\t' + run(6000) << byWords;
    QTest::newRow("hyphenated") << run(6000) + '-' + run(6000) << byWords;
    QTest::newRow("ideographs") << run(12000, u'\u6f22') << byWords;
    QTest::newRow("a no-break space") << run(6000) + QChar(0x00a0) + run(6000) << QTextOption::WrapAnywhere;
    QTest::newRow("a narrow no-break space")
        << run(6000) + QChar(0x202f) + run(6000) << QTextOption::WrapAnywhere;
    QTest::newRow("words joined by no-break spaces")
        << QStringLiteral("This\u00a0rectangle\u00a0holds\u00a0").repeated(800) << QTextOption::WrapAnywhere;
}

// Wrapping between words takes time that grows with the square of a run with no place to break.
void TRulesTest::statementWrapsAnywhereOnlyAroundLongRuns() {
    QFETCH(QString, statement);
    QFETCH(QTextOption::WrapMode, wrap);
    QTextDocument document;
    document.setPlainText(QStringLiteral("This rectangle holds __________ L's,\n") + statement);
    QCOMPARE(quillory::StatementWrapMode(document), wrap);
}

void TRulesTest::aBoxTakesWholeCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("taken");
    const QString emoji = QStringLiteral("\U0001F600");
    QTest::newRow("all of a short text") << "abc" << 5 << "abc";
    QTest::newRow("as much as fits") << "abcdef" << 4 << "abcd";
    QTest::newRow("no room") << "abc" << 0 << "";
    QTest::newRow("an emoji, one character") << "ab" + emoji + "c" << 3 << "ab" + emoji;
    QTest::newRow("an emoji in the one place left") << emoji + emoji << 1 << emoji;
    QTest::newRow("an emoji with no room") << emoji << 0 << "";
    QTest::newRow("a lone surrogate is a character of its own")
        << QStringLiteral("ab") + QChar(0xd83d) + "cd" << 3 << QStringLiteral("ab") + QChar(0xd83d);
}

void TRulesTest::aBoxTakesWholeCharacters() {
    QFETCH(QString, text);
    QFETCH(int, room);
    QFETCH(QString, taken);
    QCOMPARE(quillory::FittingText(text, room), taken);
}

void TRulesTest::aBoxCountsCodePoints_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters");
    const QString emoji = QStringLiteral("\U0001F600");
    QTest::newRow("letters") << "abc" << 3;
    QTest::newRow("emoji") << "a" + emoji + emoji << 3;
    QTest::newRow("a lone high surrogate, then a pair") << QChar(0xd83d) + emoji << 2;
    QTest::newRow("a low surrogate before a high one") << QString(QChar(0xde00)) + QChar(0xd83d) << 2;
}

// As the engine counts what it receives, where a lone surrogate is U+FFFD.
void TRulesTest::aBoxCountsCodePoints() {
    QFETCH(QString, text);
    QFETCH(int, characters);
    QCOMPARE(quillory::CharacterCount(text), characters);
    QCOMPARE(quillory::Room(10, text, 0, 0), 10 - characters);
    QCOMPARE(quillory::Room(10, text, 0, text.size()), 10);
}

void TRulesTest::theEngineGetsWellFormedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("utf8");
    QTest::newRow("ASCII") << "L's" << QByteArray("L's");
    QTest::newRow("accents and an emoji")
        << QStringLiteral("na\u00efve \U0001F600") << QByteArray("na\xc3\xafve \xf0\x9f\x98\x80");
    QTest::newRow("a lone high surrogate") << QStringLiteral("a") + QChar(0xd800) + "b"
                                           << QByteArray(
                                                  "a\xef\xbf\xbd"
                                                  "b");
    QTest::newRow("a lone low surrogate at the end")
        << QStringLiteral("a") + QChar(0xdc00) << QByteArray("a\xef\xbf\xbd");
    QTest::newRow("two high surrogates, then a pair") << QString(QChar(0xd83d)) + QStringLiteral("\U0001F600")
                                                      << QByteArray("\xef\xbf\xbd\xf0\x9f\x98\x80");
}

void TRulesTest::theEngineGetsWellFormedText() {
    QFETCH(QString, text);
    QFETCH(QByteArray, utf8);
    QCOMPARE(QByteArray::fromStdString(quillory::WellFormedUtf8(text)), utf8);
}

void TRulesTest::eachMarkHasItsOwnShape_data() {
    QTest::addColumn<quillory::TGuessMark>("mark");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("scale");
    for (const int size : {12, 16, 32}) {
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            const QByteArray at = QByteArray::number(size) + " px at " + QByteArray::number(scale);
            QTest::newRow("holds, " + at) << quillory::TGuessMark::Holds << "tick" << size << scale;
            QTest::newRow("does not hold, " + at)
                << quillory::TGuessMark::DoesNotHold << "cross" << size << scale;
            QTest::newRow("not a number, " + at)
                << quillory::TGuessMark::NotANumber << "question mark" << size << scale;
            QTest::newRow("revealed, " + at) << quillory::TGuessMark::Revealed << "star" << size << scale;
        }
    }
}

// Drawn on a clear ground in the box's own text colour, which need not be the window's.
void TRulesTest::eachMarkHasItsOwnShape() {
    QFETCH(quillory::TGuessMark, mark);
    QFETCH(QString, shape);
    QFETCH(int, size);
    QFETCH(qreal, scale);
    QLineEdit box;
    QPalette palette = box.palette();
    palette.setColor(QPalette::Text, QColor(0x1a237e));
    palette.setColor(QPalette::WindowText, QColor(0x7f0000));
    box.setPalette(palette);
    const QImage drawn = quillory::GuessMark(mark, &box).pixmap(QSize(size, size), scale).toImage();
    QCOMPARE(drawn.size(), QSize(size, size) * scale);
    QCOMPARE(drawn.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(quillory::testing::MarkShape(drawn, drawn.rect(), QColor(0x1a237e)), shape);
    QVERIFY(quillory::GuessMark(quillory::TGuessMark::None, &box).isNull());
}

// An icon of 16 x 16 pixels, transparent around a square of 8 x 8 in the ink, of which the given share of
// rows is in the second ink.
static QImage SquareIcon(const QColor& ink, const QColor& otherInk = {}, int otherRows = 0) {
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.fillRect(4, 4, 8, 8, ink);
    if (otherRows > 0) {
        painter.fillRect(4, 4, 8, otherRows, otherInk);
    }
    return icon;
}

void TRulesTest::anIconStandsOutWhereAQuarterOfItDoes_data() {
    QTest::addColumn<QImage>("icon");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<bool>("standsOut");
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor darkGrey(0x303030);
    QTest::newRow("dark grey on black") << SquareIcon(darkGrey) << black << false;
    QTest::newRow("white on black") << SquareIcon(white) << black << true;
    QTest::newRow("dark grey on a light button") << SquareIcon(darkGrey) << QColor(0xefefef) << true;
    QTest::newRow("mid grey on black, 2.95:1") << SquareIcon(QColor(0x585858)) << black << false;
    QTest::newRow("mid grey on black, 3.04:1") << SquareIcon(QColor(0x5a5a5a)) << black << true;
    QTest::newRow("a quarter white, on black") << SquareIcon(black, white, 2) << black << true;
    QTest::newRow("an eighth white, on black") << SquareIcon(black, white, 1) << black << false;
    QImage faint = SquareIcon(white);
    faint.fill(QColor(255, 255, 255, 100));  // seen through: no opaque pixel
    QTest::newRow("translucent white on black") << faint << black << false;
    QTest::newRow("nothing") << SquareIcon(Qt::transparent) << black << false;
}

void TRulesTest::anIconStandsOutWhereAQuarterOfItDoes() {
    QFETCH(QImage, icon);
    QFETCH(QColor, face);
    QFETCH(bool, standsOut);
    QCOMPARE(quillory::IconStandsOut(icon, face), standsOut);
}

QTEST_MAIN(TRulesTest)
#include "rules_test.moc"
