// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "control_edges.h"
#include "dark_palette.h"
#include "form1_fixture.h"
#include "mark_shape.h"

namespace {

// A field of tests/engine/puzzle_cases.tsv as it reads: \n a line feed, \t a tab, \\ a backslash.
QString Unescaped(const QString& field) {
    QString text;
    for (qsizetype at = 0; at < field.size(); ++at) {
        if (field[at] == QLatin1Char('\\') && at + 1 < field.size()) {
            const QChar next = field[++at];
            text += next == QLatin1Char('n') ? QChar('\n') : next == QLatin1Char('t') ? QChar('\t') : next;
        } else {
            text += field[at];
        }
    }
    return text;
}

}  // namespace

class TCommandsTest : public TForm1Fixture {
    Q_OBJECT

private slots:
    void solveFillsTheAnswers_data();
    void solveFillsTheAnswers();
    void checkJudgesTheGuesses_data();
    void checkJudgesTheGuesses();
    void answersAsTheSharedTableSays_data();
    void answersAsTheSharedTableSays();
    void solveReadsTheStatementAsTyped_data();
    void solveReadsTheStatementAsTyped();
    void checkMarksEachGuess_data();
    void checkMarksEachGuess();
    void aCheckedBoxIsDrawnWhole_data();
    void aCheckedBoxIsDrawnWhole();
    void marksClearWhenWhatTheyJudgedChanges_data();
    void marksClearWhenWhatTheyJudgedChanges();
    void enterInAGuessBoxChecks_data();
    void enterInAGuessBoxChecks();
    void sendsALoneSurrogateAsTheReplacementCharacter();
    void playsWithTheKeyboardAlone();
    void ctrlQClosesTheWindow();
};

// Each row clicks the named check boxes off and types into the named boxes before "Solve it!".
using Edits = QList<std::pair<QString, QString>>;

void TCommandsTest::solveFillsTheAnswers_data() {
    QTest::addColumn<QStringList>("switchedOff");
    QTest::addColumn<Edits>("typed");
    QTest::addColumn<QString>("answer");
    QTest::newRow("initial") << QStringList{} << Edits{}
                             << "\nSix L's, five N's, sixteen vowels\n\nSix L's, seven N's, seventeen vowels";
    QTest::newRow("first letter off") << QStringList{"CheckBox1"} << Edits{} << "\nFive N's, fifteen vowels";
    QTest::newRow("second letter off") << QStringList{"CheckBox2"} << Edits{} << "No solution";
    QTest::newRow("all off") << QStringList{"CheckBox1", "CheckBox2", "CheckBox3"} << Edits{}
                             << "Every count is switched off, so there is nothing to solve: switch one on.";
    QTest::newRow("lower-case letters")
        << QStringList{} << Edits{{"Edit1", "l"}, {"Edit2", "n"}}
        << "\nSix l's, five n's, sixteen vowels\n\nSix l's, seven n's, seventeen vowels";
    QTest::newRow("new statement") << QStringList{"CheckBox1", "CheckBox2"}
                                   << Edits{{"Memo1", "Count: __________ vowels, aaaaaaaaaa"}}
                                   << "\nEighteen vowels";
}

void TCommandsTest::solveFillsTheAnswers() {
    QFETCH(QStringList, switchedOff);
    QFETCH(Edits, typed);
    QFETCH(QString, answer);
    for (const QString& name : switchedOff) {
        auto* box = child<QCheckBox>(qPrintable(name));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QVERIFY(!box->isChecked());
    }
    for (const auto& [name, text] : typed) {
        QWidget* box = child<QWidget>(qPrintable(name));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }
    // Whatever the answer box held, the answer replaces all of it.
    QTest::keyClicks(child<QPlainTextEdit>("Memo3"), QStringLiteral(" and more"));
    QTest::mouseClick(child<QPushButton>("SolveitBtn"), Qt::LeftButton);
    QCOMPARE(child<QPlainTextEdit>("Memo3")->toPlainText(), answer);
}

void TCommandsTest::checkJudgesTheGuesses_data() {
    QTest::addColumn<QStringList>("guesses");
    QTest::addColumn<QString>("answer");
    QTest::newRow("initial") << QStringList{} << "Sorry, Zero L's, zero N's, zero vowels Is not a solution";
    // The puzzle that the window opens with, solved, at the first check.
    QTest::newRow("right")
        << QStringList{"six", "5", "Sixteen"}
        << "Six L's, five N's, sixteen vowels is correct!\nSolved in 1 check with no hints.";
    QTest::newRow("not a number") << QStringList{"six", "banana", "sixteen"}
                                  << "Sorry, \"banana\" is not a number from 0 to 99";
    QTest::newRow("non-ASCII") << QStringList{"six", "f\u00fcnf", "16"}
                               << "Sorry, \"f\u00fcnf\" is not a number from 0 to 99";
}

void TCommandsTest::checkJudgesTheGuesses() {
    QFETCH(QStringList, guesses);
    QFETCH(QString, answer);
    typeGuesses(guesses);
    const char* boxes[] = {"Edit3", "Edit4", "Edit5"};
    for (qsizetype i = 0; i < guesses.size(); ++i) {
        QCOMPARE(child<QLineEdit>(boxes[i])->text(), guesses[i]);
    }
    QTest::mouseClick(child<QPushButton>("CheckitBtn"), Qt::LeftButton);
    QCOMPARE(child<QPlainTextEdit>("Memo3")->toPlainText(), answer);
}

// Each row of tests/engine/puzzle_cases.tsv, which the engine's and the page's tests read too, so that the
// window answers as they do: a command, the statement, the letters, the switches, the guesses, the answer
// box's text and each count's verdict.
void TCommandsTest::answersAsTheSharedTableSays_data() {
    QTest::addColumn<QStringList>("fields");
    QFile table(QStringLiteral(QUILLORY_PUZZLE_CASES));
    QVERIFY2(table.open(QIODevice::ReadOnly), QUILLORY_PUZZLE_CASES);
    const QStringList rows = QString::fromUtf8(table.readAll()).split(QLatin1Char('\n'));
    for (qsizetype line = 0; line < rows.size(); ++line) {
        if (rows[line].isEmpty() || rows[line].startsWith(QLatin1Char('#'))) {
            continue;
        }
        QStringList fields;
        for (const QString& field : rows[line].split(QLatin1Char('\t'))) {
            fields.append(Unescaped(field));
        }
        QVERIFY2(fields.size() == 10,
                 qPrintable(QStringLiteral("line %1 has %2 fields").arg(line + 1).arg(fields.size())));
        QTest::addRow("line %d", int(line + 1)) << fields;
    }
}

void TCommandsTest::answersAsTheSharedTableSays() {
    QFETCH(QStringList, fields);
    child<QPlainTextEdit>("Memo1")->setPlainText(fields[1]);
    child<QLineEdit>("Edit1")->setText(fields[2]);
    child<QLineEdit>("Edit2")->setText(fields[3]);
    const QStringList switches = fields[4].split(QLatin1Char(' '));
    QCOMPARE(switches.size(), 3);
    const char* switchBoxes[] = {"CheckBox1", "CheckBox2", "CheckBox3"};
    const char* guessBoxes[] = {"Edit3", "Edit4", "Edit5"};
    for (int k = 0; k < 3; ++k) {
        child<QCheckBox>(switchBoxes[k])->setChecked(switches[k] == QLatin1String("on"));
        child<QLineEdit>(guessBoxes[k])->setText(fields[5 + k]);
    }
    const bool solve = fields[0] == QLatin1String("solve");
    QTest::mouseClick(child<QPushButton>(solve ? "SolveitBtn" : "CheckitBtn"), Qt::LeftButton);

    // The answer box holds each line, and each U+2029 in one, as a paragraph of its own.
    QString shown = child<QPlainTextEdit>("Memo3")->document()->toRawText();
    shown.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // A check that solves the puzzle that the window opened with, as given, says so on a line of its own.
    QString expected = QString(fields[8]).replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    const bool asGiven = fields[1] == InitialStatement &&
                         fields[2] == Designed.property("Edit1", QStringLiteral("text")) &&
                         fields[3] == Designed.property("Edit2", QStringLiteral("text")) &&
                         fields[4] == QLatin1String("on on on");
    if (!solve && asGiven && expected.endsWith(QLatin1String(" is correct!"))) {
        expected += QStringLiteral("\nSolved in 1 check with no hints.");
    }
    QCOMPARE(shown, expected);
    if (!solve) {
        const std::pair<const char*, quillory::TCountVerdict> named[] = {
            {"NotTested", quillory::TCountVerdict::NotTested},
            {"Holds", quillory::TCountVerdict::Holds},
            {"DoesNotHold", quillory::TCountVerdict::DoesNotHold},
            {"NotANumber", quillory::TCountVerdict::NotANumber}};
        const QStringList verdicts = fields[9].split(QLatin1Char(' '));
        QCOMPARE(verdicts.size(), 3);
        for (int k = 0; k < 3; ++k) {
            const auto* verdict = std::find_if(std::begin(named), std::end(named), [&](const auto& entry) {
                return verdicts[k] == QLatin1String(entry.first);
            });
            QVERIFY2(verdict != std::end(named), qPrintable(verdicts[k]));
            QCOMPARE(shownVerdict(guessBoxes[k]), Said(verdict->second));
        }
    }
}

void TCommandsTest::solveReadsTheStatementAsTyped_data() {
    QTest::addColumn<QString>("firstLetter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("returnPresses");  // after the typed text
    QTest::addColumn<Qt::KeyboardModifiers>("returnModifiers");
    QTest::addColumn<QString>("answer");
    // The tested letter of an empty box is a space: three no-break spaces are not spaces.
    QTest::newRow("no-break spaces") << ""
                                     << "\u00a0\u00a0\u00a0 __________" << 0 << Qt::KeyboardModifiers()
                                     << "\nOne 's, ";
    // Shift+Return types a line separator, which is not a line break.
    QTest::newRow("line separators") << "\u2028"
                                     << "__________" << 2 << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                     << "\nTwo \u2028's, ";
    QTest::newRow("line breaks") << "\u2028"
                                 << "__________" << 2 << Qt::KeyboardModifiers() << "\nZero \u2028's, ";
}

void TCommandsTest::solveReadsTheStatementAsTyped() {
    QFETCH(QString, firstLetter);
    QFETCH(QString, typed);
    QFETCH(int, returnPresses);
    QFETCH(Qt::KeyboardModifiers, returnModifiers);
    QFETCH(QString, answer);
    child<QLineEdit>("Edit1")->setText(firstLetter);
    child<QCheckBox>("CheckBox2")->setChecked(false);
    child<QCheckBox>("CheckBox3")->setChecked(false);
    auto* memo = child<QPlainTextEdit>("Memo1");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    typeText(memo, typed);
    for (int press = 0; press < returnPresses; ++press) {
        QTest::keyClick(memo, Qt::Key_Return, returnModifiers);
    }
    QTest::mouseClick(child<QPushButton>("SolveitBtn"), Qt::LeftButton);
    // The answer as it stands in the box: its lines, each as the engine wrote it.
    QString shown = child<QPlainTextEdit>("Memo3")->document()->toRawText();
    shown.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QCOMPARE(shown, answer);
}

void TCommandsTest::checkMarksEachGuess_data() {
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QStringList>("switchedOff");
    QTest::addColumn<QStringList>("guesses");
    QTest::addColumn<QList<quillory::TCountVerdict>>("verdicts");
    QTest::addColumn<QStringList>("marks");
    using enum quillory::TCountVerdict;
    for (const char* scheme : {"default", "dark", "coloured boxes"}) {
        QTest::addRow("all hold, %s", scheme)
            << scheme << QStringList{} << QStringList{"six", "5", "sixteen"} << QList{Holds, Holds, Holds}
            << QStringList{"tick", "tick", "tick"};
        QTest::addRow("one wrong, %s", scheme)
            << scheme << QStringList{} << QStringList{"six", "4", "sixteen"}
            << QList{Holds, DoesNotHold, Holds} << QStringList{"tick", "cross", "tick"};
        QTest::addRow("not a number, %s", scheme)
            << scheme << QStringList{} << QStringList{"six", "banana", "sixteen"}
            << QList{NotTested, NotANumber, NotTested} << QStringList{"no mark", "question mark", "no mark"};
    }
    // The box scrolls to the guess's end, which stays clear of the mark.
    QTest::newRow("a long guess") << "default" << QStringList{}
                                  << QStringList{"six", "4", QString(40, QLatin1Char(' ')) + "sixteen"}
                                  << QList{Holds, DoesNotHold, Holds} << QStringList{"tick", "cross", "tick"};
    QTest::newRow("first switched off")
        << "default" << QStringList{"CheckBox1"} << QStringList{"banana", "five", "16"}
        << QList{NotTested, Holds, DoesNotHold} << QStringList{"no mark", "tick", "cross"};
}

// Each mark is told by its shape and drawn in its box's text colour, which reads on the box in any palette
// and may differ from the window's.
void TCommandsTest::checkMarksEachGuess() {
    QFETCH(QString, scheme);
    QFETCH(QStringList, switchedOff);
    QFETCH(QStringList, guesses);
    QFETCH(QList<quillory::TCountVerdict>, verdicts);
    QFETCH(QStringList, marks);
    if (scheme == QLatin1String("dark")) {
        QApplication::setPalette(quillory::testing::DarkPalette());
    } else if (scheme == QLatin1String("coloured boxes")) {
        QPalette coloured = QApplication::palette();
        coloured.setColor(QPalette::Text, QColor(0x0d47a1));
        coloured.setColor(QPalette::WindowText, QColor(0x4e342e));
        QApplication::setPalette(coloured);
    }
    QCoreApplication::processEvents();
    for (const QString& name : switchedOff) {
        child<QCheckBox>(qPrintable(name))->setChecked(false);
    }
    typeGuesses(guesses);
    QCOMPARE(shownMark("Edit3"), QStringLiteral("no mark"));
    QTest::mouseClick(child<QPushButton>("CheckitBtn"), Qt::LeftButton);

    QStringList said;
    QStringList shown;
    for (const char* box : {"Edit3", "Edit4", "Edit5"}) {
        said.append(shownVerdict(box));
        shown.append(shownMark(box));
    }
    QStringList expected;
    for (const auto verdict : verdicts) {
        expected.append(Said(verdict));
    }
    QCOMPARE(said, expected);
    QCOMPARE(shown, marks);
}

void TCommandsTest::aCheckedBoxIsDrawnWhole_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("height");  // the box's, where it is made shorter than the design's
    QTest::addColumn<QString>("mark");
    for (const auto& [direction, name] :
         {std::pair{Qt::LeftToRight, "left to right"}, std::pair{Qt::RightToLeft, "right to left"}}) {
        QTest::addRow("a short guess, %s", name) << direction << "Edit3" << 0 << "tick";
        // The box scrolls to the guess's end, which would otherwise run under the mark.
        QTest::addRow("a long guess, %s", name) << direction << "Edit5" << 0 << "tick";
        // Lower than the mark's own size: the mark shrinks to stay inside the frame.
        QTest::addRow("a box lower than the mark, %s", name) << direction << "Edit4" << 10 << "cross";
    }
}

// The whole box after a check, as the window shows it: its frame whole on every side, the mark at its
// trailing end inside the frame and nothing else there, and the guess's text drawn in the rest.
void TCommandsTest::aCheckedBoxIsDrawnWhole() {
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, box);
    QFETCH(int, height);
    QFETCH(QString, mark);
    form->setLayoutDirection(direction);
    auto* guess = child<QLineEdit>(qPrintable(box));
    if (height > 0) {
        guess->resize(guess->width(), height);
    }
    typeGuesses({"six", "4", QString(40, QLatin1Char(' ')) + "sixteen"});
    QTest::mouseClick(child<QPushButton>("CheckitBtn"), Qt::LeftButton);
    QVERIFY(!guess->hasFocus());
    QApplication::processEvents();  // the pending repaint

    // The box on the window's device pixels: its frame lies on the outermost whole ones.
    const QImage drawn = form->grab().toImage();
    const qreal scale = drawn.devicePixelRatio();
    const QRectF area(QPointF(guess->mapTo(form, QPoint(0, 0))) * scale, QSizeF(guess->size()) * scale);
    const QRect edge(QPoint(int(std::ceil(area.left())), int(std::ceil(area.top()))),
                     QPoint(int(std::floor(area.right())) - 1, int(std::floor(area.bottom())) - 1));
    const QRect inside = edge.adjusted(1, 1, -1, -1);
    const QColor frame = quillory::FrameEdge(guess->palette()).Colour;
    const QColor ink = guess->palette().color(QPalette::Text);
    const auto near = [](const QColor& pixel, const QColor& colour) {
        return qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) +
                   qAbs(pixel.blue() - colour.blue()) <
               60;
    };
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (const int y : {edge.top(), edge.bottom()}) {
            QVERIFY2(near(drawn.pixelColor(x, y), frame),
                     qPrintable(QStringLiteral("the frame at %1,%2 is %3, not %4")
                                    .arg(x - edge.left())
                                    .arg(y - edge.top())
                                    .arg(drawn.pixelColor(x, y).name(), frame.name())));
        }
    }
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (const int x : {edge.left(), edge.right()}) {
            QVERIFY2(near(drawn.pixelColor(x, y), frame),
                     qPrintable(QStringLiteral("the frame at %1,%2 is %3, not %4")
                                    .arg(x - edge.left())
                                    .arg(y - edge.top())
                                    .arg(drawn.pixelColor(x, y).name(), frame.name())));
        }
    }
    // The mark's place is where QLineEdit puts an action's icon: a slot six pixels wider than a small icon,
    // four in from the trailing edge, the slot's width kept clear of the text.
    const int icon = guess->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, guess);
    const int slot = int(std::round((icon + 6 + 4) * scale));
    QRect markPlace(inside.right() - slot + 1, inside.top(), slot, inside.height());
    QRect textPlace(inside.left(), inside.top(), inside.width() - slot, inside.height());
    if (direction == Qt::RightToLeft) {
        markPlace.moveLeft(inside.left());
        textPlace.moveRight(inside.right());
    }
    QCOMPARE(quillory::testing::MarkShape(drawn, markPlace, ink), mark);
    int textPixels = 0;
    for (int y = textPlace.top(); y <= textPlace.bottom(); ++y) {
        for (int x = textPlace.left(); x <= textPlace.right(); ++x) {
            textPixels += near(drawn.pixelColor(x, y), ink) ? 1 : 0;
        }
    }
    QVERIFY2(textPixels >= 10, qPrintable(QStringLiteral("%1 pixels of text").arg(textPixels)));
}

void TCommandsTest::marksClearWhenWhatTheyJudgedChanges_data() {
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("typed");  // empty for a click
    for (const char* box : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Memo1"}) {
        QTest::newRow(box) << box << "x";
    }
    for (const char* clicked : {"CheckBox1", "CheckBox2", "CheckBox3", "SolveitBtn"}) {
        QTest::newRow(clicked) << clicked << "";
    }
}

void TCommandsTest::marksClearWhenWhatTheyJudgedChanges() {
    QFETCH(QString, changed);
    QFETCH(QString, typed);
    typeGuesses({"six", "4", "sixteen"});
    QTest::mouseClick(child<QPushButton>("CheckitBtn"), Qt::LeftButton);
    QCOMPARE(shownVerdict("Edit4"), Said(quillory::TCountVerdict::DoesNotHold));
    QCOMPARE(shownMark("Edit4"), QStringLiteral("cross"));
    const QString line = child<QPlainTextEdit>("Memo3")->toPlainText();

    QWidget* widget = child<QWidget>(qPrintable(changed));
    if (typed.isEmpty()) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    } else {
        widget->setFocus();
        QTest::keyClicks(widget, typed);
    }
    for (const char* box : {"Edit3", "Edit4", "Edit5"}) {
        QCOMPARE(shownVerdict(box), QString());
        QCOMPARE(shownMark(box), QStringLiteral("no mark"));
    }
    if (changed != QLatin1String("SolveitBtn")) {
        QCOMPARE(child<QPlainTextEdit>("Memo3")->toPlainText(), line);
    }
}

void TCommandsTest::enterInAGuessBoxChecks_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::newRow("Edit3") << "Edit3" << int(Qt::Key_Return);
    QTest::newRow("Edit4") << "Edit4" << int(Qt::Key_Return);
    QTest::newRow("Edit5") << "Edit5" << int(Qt::Key_Return);
    QTest::newRow("Edit5, keypad Enter") << "Edit5" << int(Qt::Key_Enter);
}

void TCommandsTest::enterInAGuessBoxChecks() {
    QFETCH(QString, box);
    QFETCH(int, key);
    typeGuesses({"six", "4", "sixteen"});
    auto* guessBox = child<QLineEdit>(qPrintable(box));
    guessBox->setFocus();
    QTest::keyClick(guessBox, Qt::Key(key));
    QCOMPARE(child<QPlainTextEdit>("Memo3")->toPlainText(),
             QStringLiteral("Sorry, Six L's, four N's, sixteen vowels Is not a solution"));
    QCOMPARE(shownVerdict("Edit4"), Said(quillory::TCountVerdict::DoesNotHold));
    QCOMPARE(QApplication::focusWidget(), guessBox);
}

// As the web page does, so that the engine reads the same text from either.
void TCommandsTest::sendsALoneSurrogateAsTheReplacementCharacter() {
    child<QPlainTextEdit>("Memo1")->setPlainText(QChar(0xd800) + QStringLiteral(" __________"));
    child<QLineEdit>("Edit1")->setText(QStringLiteral("\ufffd"));
    child<QCheckBox>("CheckBox2")->setChecked(false);
    child<QCheckBox>("CheckBox3")->setChecked(false);
    QTest::mouseClick(child<QPushButton>("SolveitBtn"), Qt::LeftButton);
    QCOMPARE(child<QPlainTextEdit>("Memo3")->toPlainText(), QStringLiteral("\nOne \ufffd's, "));
}

void TCommandsTest::playsWithTheKeyboardAlone() {
    const auto pressOnFocus = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    const auto tabTo = [&](const char* name) {
        for (int presses = 0;
             presses < 13 && QApplication::focusWidget()->objectName() != QLatin1String(name); ++presses) {
            pressOnFocus(Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
    };
    auto* answers = child<QPlainTextEdit>("Memo3");

    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("SolveitBtn"));
    pressOnFocus(Qt::Key_Space);
    QCOMPARE(answers->toPlainText(),
             "\nSix L's, five N's, sixteen vowels\n\nSix L's, seven N's, seventeen vowels");

    // Tabbing into a guess box selects its text, so typing replaces it.
    const std::pair<const char*, const char*> guesses[] = {
        {"Edit3", "six"}, {"Edit4", "7"}, {"Edit5", "seventeen"}};
    for (const auto& [box, guess] : guesses) {
        tabTo(box);
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(guess));
    }
    tabTo("CheckitBtn");
    pressOnFocus(Qt::Key_Return);
    QCOMPARE(
        answers->toPlainText(),
        QStringLiteral("Six L's, seven N's, seventeen vowels is correct!\nSolved in 1 check with no hints."));

    tabTo("CheckBox3");
    pressOnFocus(Qt::Key_Space);
    QVERIFY(!child<QCheckBox>("CheckBox3")->isChecked());
    tabTo("SolveitBtn");
    pressOnFocus(Qt::Key_Enter);
    QCOMPARE(answers->toPlainText(), QStringLiteral("\nSix L's, four N's, "));
}

void TCommandsTest::ctrlQClosesTheWindow() {
    QVERIFY(form->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form->isVisible());
}

QTEST_MAIN(TCommandsTest)
#include "commands_test.moc"
