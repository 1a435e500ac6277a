#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include <cmath>

#include "dark_palette.h"
#include "form1.h"
#include "puzzle_fixtures.h"
#include "readable_colour.h"

namespace {

const QString InitialStatement = QString::fromUtf8(quillory::testing::InitialStatement);

const QString InitialInstructions = QStringLiteral(
    "Find the spelled out numbers to make the \n"
    "statement below true. You may modify the text, and \n"
    "the letters to test.\n"
    "\n"
    "Enter your guesses in the fields at right and \n"
    "click the \"Check my guesses\" button, or click the \n"
    "\"Solve\" button to let the program solve it.\n"
    "\n"
    "Currently the tested letter or vowel count \n"
    "cannot exceed 20.");

// Types text key by key; unlike QTest::keyClicks it also takes characters that have no key of their own.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

}  // namespace

class TForm1Test : public QObject {
    Q_OBJECT

public slots:
    void openUrl(const QUrl& url) { openedUrls.append(url); }

private slots:
    void init();
    void cleanup();

    void showsTheInitialControls();
    void geometryMatchesTheDesignAtOneAndAHalf_data();
    void geometryMatchesTheDesignAtOneAndAHalf();
    void controlsWithoutAFontOfTheirOwnAreEightAndAHalfPoints();
    void textReadsOnItsBackground_data();
    void textReadsOnItsBackground();
    void checkBoxesAreDrawnWhole();
    void focusStartsOnSolveAndFollowsTheTabOrder();
    void aPasteLongerThanABoxHoldsIsCut_data();
    void aPasteLongerThanABoxHoldsIsCut();
    void solveFillsTheAnswers_data();
    void solveFillsTheAnswers();
    void checkJudgesTheGuesses_data();
    void checkJudgesTheGuesses();
    void checkMarksEachGuess_data();
    void checkMarksEachGuess();
    void marksClearWhenWhatTheyJudgedChanges_data();
    void marksClearWhenWhatTheyJudgedChanges();
    void enterInAGuessBoxChecks_data();
    void enterInAGuessBoxChecks();
    void solveReadsTheStatementAsTyped_data();
    void solveReadsTheStatementAsTyped();
    void solveAfterATenMegabytePaste();
    void statementWrapsAnywhereOnlyAroundLongRuns_data();
    void statementWrapsAnywhereOnlyAroundLongRuns();
    void accessibleNamesSayWhatControlsAreFor_data();
    void accessibleNamesSayWhatControlsAreFor();
    void labelsNameTheGuessBoxes();
    void playsWithTheKeyboardAlone();
    void captionClickOpensTheHomepage_data();
    void captionClickOpensTheHomepage();
    void captionIsALinkForAssistiveTechnology();
    void contrastRatiosAreWcags_data();
    void contrastRatiosAreWcags();
    void captionBlueReadsOnAnyBackground_data();
    void captionBlueReadsOnAnyBackground();
    void opensWhollyOnTheScreen();
    void focusBringsEveryControlIntoView();
    void showsItsIcon();
    void assistiveTechnologySeesAWindowAPanelAndNamedMarks();
    void framesAreDrawnWhole();
    void ctrlQClosesTheWindow();

private:
    // Types the guesses into Edit3, Edit4 and Edit5, each replacing what the box held.
    void typeGuesses(const QStringList& guesses);
    // The verdict a guess box shows: its mark's icon (null when it shows none), its tooltip and its
    // accessible description, which must agree.
    QString shownVerdict(const char* box, QIcon* mark = nullptr);

    template <typename Widget>
    Widget* child(const char* name) const {
        auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no %s named %s", Widget::staticMetaObject.className(), name);
        }
        return widget;
    }

    TForm1* form = nullptr;
    QList<QUrl> openedUrls;
    QPalette startingPalette;
};

void TForm1Test::init() {
    startingPalette = QApplication::palette();
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    openedUrls.clear();
}

void TForm1Test::cleanup() {
    delete form;
    form = nullptr;
    QApplication::setPalette(startingPalette);
}

void TForm1Test::showsTheInitialControls() {
    QCOMPARE(form->windowTitle(), QStringLiteral("Quillory"));
    QCOMPARE(child<QPlainTextEdit>("Memo1")->toPlainText(), InitialStatement);
    QCOMPARE(child<QPlainTextEdit>("Memo2")->toPlainText(), InitialInstructions);
    QCOMPARE(child<QPlainTextEdit>("Memo3")->toPlainText(), QStringLiteral("Answer displays here."));
    QCOMPARE(child<QLabel>("Label1")->text(), QStringLiteral("My Guesses"));
    QCOMPARE(child<QLabel>("Label2")->text(), QStringLiteral("Enter numbers or number words"));
    QVERIFY(child<QLabel>("Label2")->wordWrap());
    QVERIFY(
        child<QLabel>("StaticText1")->text().contains(QStringLiteral(QUILLORY_HOMEPAGE).section("//", 1)));

    const std::pair<const char*, const char*> buttons[] = {
        {"SolveitBtn", "Solve it!"},
        {"CheckitBtn", "Check my guesses"},
        {"CheckBox1", "Count occurrences of letter"},
        {"CheckBox2", "Count occurrences of letter"},
        {"CheckBox3", "Count number of vowels"},
    };
    for (const auto& [name, text] : buttons) {
        QCOMPARE(child<QAbstractButton>(name)->text(), QString::fromLatin1(text));
    }
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
        QVERIFY2(child<QCheckBox>(name)->isChecked(), name);
    }
    const std::pair<const char*, const char*> edits[] = {
        {"Edit1", "L"}, {"Edit2", "N"}, {"Edit3", "0"}, {"Edit4", "0"}, {"Edit5", "0"}};
    for (const auto& [name, text] : edits) {
        QCOMPARE(child<QLineEdit>(name)->text(), QString::fromLatin1(text));
        QVERIFY2(!child<QLineEdit>(name)->isReadOnly(), name);
    }

    // Three controls belong to the form itself and are drawn over the panel.
    QWidget* design = child<QWidget>("Panel1")->parentWidget();
    for (const char* name : {"CheckBox2", "Edit2", "CheckBox3"}) {
        QWidget* widget = child<QWidget>(name);
        QCOMPARE(widget->parentWidget(), design);
        QCOMPARE(design->childAt(widget->geometry().center()), widget);
    }
    QCOMPARE(child<QWidget>("Memo1")->parentWidget(), child<QWidget>("Panel1"));
    QCOMPARE(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));
}

void TForm1Test::geometryMatchesTheDesignAtOneAndAHalf_data() {
    QTest::addColumn<QRect>("design");
    // Device pixels at 150 %, relative to each control's parent.
    QTest::newRow("StaticText1") << QRect(0, 582, 1262, 28);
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

void TForm1Test::geometryMatchesTheDesignAtOneAndAHalf() {
    QFETCH(QRect, design);
    const qreal scale = form->devicePixelRatioF();
    QCOMPARE(scale, 1.5);
    const QSize client = form->windowHandle()->size() * scale;
    QVERIFY(qAbs(client.width() - 1262) <= 1 && qAbs(client.height() - 610) <= 1);
    const QWidget* form1Design = child<QWidget>("Panel1")->parentWidget();
    QCOMPARE(form1Design->minimumSize(), form1Design->maximumSize());

    const QWidget* widget = child<QWidget>(QTest::currentDataTag());
    const QRect actual = widget->geometry();
    const auto near = [scale](qreal dip, qreal device) { return qAbs(dip * scale - device) <= 1.0; };
    // A check box is at least as tall as it needs to be, about the middle of its row.
    const bool grows = qobject_cast<const QCheckBox*>(widget) != nullptr;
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
void TForm1Test::controlsWithoutAFontOfTheirOwnAreEightAndAHalfPoints() {
    for (const char* name : {"Label2", "Memo3", "Edit3", "Edit4", "Edit5"}) {
        QCOMPARE(child<QWidget>(name)->font().pointSizeF(), 8.5);
    }
}

void TForm1Test::textReadsOnItsBackground_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("default palette") << false;
    QTest::newRow("dark palette") << true;
}

void TForm1Test::textReadsOnItsBackground() {
    QFETCH(bool, dark);
    // Switched while the window is open, as a desktop does when its colour scheme changes.
    if (dark) {
        QApplication::setPalette(quillory::testing::DarkPalette());
        QCoreApplication::processEvents();  // which delivers the palette change
    }
    const QColor window = form->palette().color(QPalette::Window);
    QCOMPARE(window, QApplication::palette().color(QPalette::Button));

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

// Run at several scales by CMake.
void TForm1Test::checkBoxesAreDrawnWhole() {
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

void TForm1Test::focusStartsOnSolveAndFollowsTheTabOrder() {
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("SolveitBtn"));
    const QStringList expected = {"Memo1", "CheckBox1", "Edit1",     "Memo2",      "Memo3",
                                  "Edit3", "Edit4",     "Edit5",     "CheckitBtn", "CheckBox2",
                                  "Edit2", "CheckBox3", "SolveitBtn"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
}

void TForm1Test::aPasteLongerThanABoxHoldsIsCut_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("pasted");    // characters
    QTest::addColumn<QString>("said");  // in the answer box; empty where it keeps its text
    const QString cut = QStringLiteral("%1 holds at most %2 characters; the rest was left out.");
    QTest::newRow("statement") << "Memo1" << 65536 << 300000 << cut.arg("The statement").arg(65536);
    QTest::newRow("statement, a paste that fits") << "Memo1" << 65536 << 1000 << "";
    QTest::newRow("letter box") << "Edit1" << 4096 << 100000
                                << cut.arg("The first tested letter's box").arg(4096);
    QTest::newRow("second letter box")
        << "Edit2" << 4096 << 5000 << cut.arg("The second tested letter's box").arg(4096);
    QTest::newRow("guess box") << "Edit4" << 4096 << 100000
                               << cut.arg("The guess box for the second letter").arg(4096);
    QTest::newRow("guess box, a paste that fits") << "Edit5" << 4096 << 4000 << "";
}

// The box keeps what it held and takes as much of the paste as fits; undo takes the whole paste back; a key
// typed into the full box is refused and said too.
void TForm1Test::aPasteLongerThanABoxHoldsIsCut() {
    QFETCH(QString, box);
    QFETCH(int, limit);
    QFETCH(int, pasted);
    QFETCH(QString, said);
    QWidget* target = child<QWidget>(qPrintable(box));
    auto* statement = qobject_cast<QPlainTextEdit*>(target);
    const auto text = [&] {
        return statement != nullptr ? statement->toPlainText() : static_cast<QLineEdit*>(target)->text();
    };
    const QString before = text();
    // Digits with an emoji every so often, so that a cut may fall inside a surrogate pair.
    const QString piece = QStringLiteral("123456\U0001F600");
    const QString paste = piece.repeated(pasted / piece.size() + 1).left(pasted);
    QApplication::clipboard()->setText(paste);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);

    const auto* answers = child<QPlainTextEdit>("Memo3");
    const int room = limit - int(before.size());
    if (said.isEmpty()) {
        QCOMPARE(text(), before + paste);
        QCOMPARE(answers->toPlainText(), QStringLiteral("Answer displays here."));
    } else {
        const QString shown = text();
        QVERIFY(shown.startsWith(before));
        QVERIFY(paste.startsWith(shown.mid(before.size())));
        QVERIFY2(shown.size() == limit || (statement != nullptr && shown.size() == limit - 1 &&
                                           paste.at(room - 1).isHighSurrogate()),
                 qPrintable(QString::number(shown.size())));
        QCOMPARE(answers->toPlainText(), said);

        child<QPlainTextEdit>("Memo3")->clear();
        QTest::keyClick(target, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_X);
        QCOMPARE(text(), shown);
        QCOMPARE(answers->toPlainText(), said);
    }
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(), before);
}

// Each row clicks the named check boxes off and types into the named boxes before "Solve it!".
using Edits = QList<std::pair<QString, QString>>;

void TForm1Test::solveFillsTheAnswers_data() {
    QTest::addColumn<QStringList>("switchedOff");
    QTest::addColumn<Edits>("typed");
    QTest::addColumn<QString>("answer");
    QTest::newRow("initial") << QStringList{} << Edits{}
                             << "\nSix L's, five N's, sixteen vowels\n\nSix L's, seven N's, seventeen vowels";
    QTest::newRow("first letter off") << QStringList{"CheckBox1"} << Edits{} << "\nFive N's, fifteen vowels";
    QTest::newRow("second letter off") << QStringList{"CheckBox2"} << Edits{} << "No solution";
    QTest::newRow("all off") << QStringList{"CheckBox1", "CheckBox2", "CheckBox3"} << Edits{} << "\n";
    QTest::newRow("lower-case letters")
        << QStringList{} << Edits{{"Edit1", "l"}, {"Edit2", "n"}}
        << "\nSix l's, five n's, sixteen vowels\n\nSix l's, seven n's, seventeen vowels";
    QTest::newRow("new statement") << QStringList{"CheckBox1", "CheckBox2"}
                                   << Edits{{"Memo1", "Count: __________ vowels, aaaaaaaaaa"}}
                                   << "\nEighteen vowels";
}

void TForm1Test::solveFillsTheAnswers() {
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

void TForm1Test::checkJudgesTheGuesses_data() {
    QTest::addColumn<QStringList>("guesses");
    QTest::addColumn<QString>("answer");
    QTest::newRow("initial") << QStringList{} << "Sorry, Zero L's, zero N's, zero vowels Is not a solution";
    QTest::newRow("right") << QStringList{"six", "5", "Sixteen"}
                           << "Six L's, five N's, sixteen vowels is correct!";
    QTest::newRow("not a number") << QStringList{"six", "banana", "sixteen"}
                                  << "Sorry, \"banana\" is not a number from 0 to 99";
    QTest::newRow("non-ASCII") << QStringList{"six", "f\u00fcnf", "16"}
                               << "Sorry, \"f\u00fcnf\" is not a number from 0 to 99";
}

void TForm1Test::checkJudgesTheGuesses() {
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

void TForm1Test::solveReadsTheStatementAsTyped_data() {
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

void TForm1Test::solveReadsTheStatementAsTyped() {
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

void TForm1Test::typeGuesses(const QStringList& guesses) {
    const char* boxes[] = {"Edit3", "Edit4", "Edit5"};
    for (qsizetype i = 0; i < guesses.size(); ++i) {
        auto* box = child<QLineEdit>(boxes[i]);
        box->setFocus();
        box->selectAll();
        typeText(box, guesses[i]);
    }
}

QString TForm1Test::shownVerdict(const char* name, QIcon* mark) {
    auto* box = child<QLineEdit>(name);
    QIcon shown;
    for (QAction* action : box->actions()) {
        if (action->isVisible()) {
            shown = action->icon();
        }
    }
    if (mark != nullptr) {
        *mark = shown;
    }
    const QString tip = box->toolTip();
    const QString description = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
    if (description != tip || shown.isNull() != tip.isEmpty()) {
        return QStringLiteral("tooltip \"%1\", description \"%2\", %3")
            .arg(tip, description, shown.isNull() ? "no mark" : "a mark");
    }
    return tip;
}

void TForm1Test::checkMarksEachGuess_data() {
    QTest::addColumn<QStringList>("switchedOff");
    QTest::addColumn<QStringList>("guesses");
    QTest::addColumn<QStringList>("verdicts");
    const QString holds = QStringLiteral("This count holds");
    const QString fails = QStringLiteral("This count does not hold");
    const QString notANumber = QStringLiteral("Not a number from 0 to 99");
    QTest::newRow("all hold") << QStringList{} << QStringList{"six", "5", "sixteen"}
                              << QStringList{holds, holds, holds};
    QTest::newRow("one wrong") << QStringList{} << QStringList{"six", "4", "sixteen"}
                               << QStringList{holds, fails, holds};
    QTest::newRow("not a number") << QStringList{} << QStringList{"six", "banana", "sixteen"}
                                  << QStringList{"", notANumber, ""};
    QTest::newRow("first switched off")
        << QStringList{"CheckBox1"} << QStringList{"banana", "five", "16"} << QStringList{"", holds, fails};
}

void TForm1Test::checkMarksEachGuess() {
    QFETCH(QStringList, switchedOff);
    QFETCH(QStringList, guesses);
    QFETCH(QStringList, verdicts);
    for (const QString& name : switchedOff) {
        child<QCheckBox>(qPrintable(name))->setChecked(false);
    }
    typeGuesses(guesses);
    QCOMPARE(shownVerdict("Edit3"), QString());
    QTest::mouseClick(child<QPushButton>("CheckitBtn"), Qt::LeftButton);

    const char* boxes[] = {"Edit3", "Edit4", "Edit5"};
    QStringList shown;
    for (const char* box : boxes) {
        QIcon mark;
        shown.append(shownVerdict(box, &mark));
        if (mark.isNull()) {
            continue;
        }
        // Drawn on a clear ground in the box's text colour, which reads on the box in any palette.
        const QImage drawn = mark.pixmap(QSize(16, 16), 2.0).toImage();
        const QColor ink = child<QLineEdit>(box)->palette().color(QPalette::Text);
        QCOMPARE(drawn.pixelColor(0, 0).alpha(), 0);
        bool inked = false;
        for (int y = 0; y < drawn.height() && !inked; ++y) {
            for (int x = 0; x < drawn.width() && !inked; ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                inked = pixel.alpha() == 255 && pixel.rgb() == ink.rgb();
            }
        }
        QVERIFY2(inked, box);
    }
    QCOMPARE(shown, verdicts);
}

void TForm1Test::marksClearWhenWhatTheyJudgedChanges_data() {
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("typed");  // empty for a click
    for (const char* box : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Memo1"}) {
        QTest::newRow(box) << box << "x";
    }
    for (const char* clicked : {"CheckBox1", "CheckBox2", "CheckBox3", "SolveitBtn"}) {
        QTest::newRow(clicked) << clicked << "";
    }
}

void TForm1Test::marksClearWhenWhatTheyJudgedChanges() {
    QFETCH(QString, changed);
    QFETCH(QString, typed);
    typeGuesses({"six", "4", "sixteen"});
    QTest::mouseClick(child<QPushButton>("CheckitBtn"), Qt::LeftButton);
    QCOMPARE(shownVerdict("Edit4"), QStringLiteral("This count does not hold"));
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
    }
    if (changed != QLatin1String("SolveitBtn")) {
        QCOMPARE(child<QPlainTextEdit>("Memo3")->toPlainText(), line);
    }
}

void TForm1Test::enterInAGuessBoxChecks_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::newRow("Edit3") << "Edit3" << int(Qt::Key_Return);
    QTest::newRow("Edit4") << "Edit4" << int(Qt::Key_Return);
    QTest::newRow("Edit5") << "Edit5" << int(Qt::Key_Return);
    QTest::newRow("Edit5, keypad Enter") << "Edit5" << int(Qt::Key_Enter);
}

void TForm1Test::enterInAGuessBoxChecks() {
    QFETCH(QString, box);
    QFETCH(int, key);
    typeGuesses({"six", "4", "sixteen"});
    auto* guessBox = child<QLineEdit>(qPrintable(box));
    guessBox->setFocus();
    QTest::keyClick(guessBox, Qt::Key(key));
    QCOMPARE(child<QPlainTextEdit>("Memo3")->toPlainText(),
             QStringLiteral("Sorry, Six L's, four N's, sixteen vowels Is not a solution"));
    QCOMPARE(shownVerdict("Edit4"), QStringLiteral("This count does not hold"));
    QCOMPARE(QApplication::focusWidget(), guessBox);
}

void TForm1Test::solveAfterATenMegabytePaste() {
    QString huge;
    while (huge.size() < 10 * 1024 * 1024) {
        huge += InitialStatement;
    }
    QApplication::clipboard()->setText(huge);
    auto* statement = child<QPlainTextEdit>("Memo1");
    statement->setFocus();
    QTest::keyClick(statement, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(statement, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(statement->document()->characterCount() - 1, 65536);
    QVERIFY(child<QPlainTextEdit>("Memo3")->toPlainText().startsWith("The statement holds at most 65536"));

    QTest::mouseClick(child<QPushButton>("SolveitBtn"), Qt::LeftButton);
    QCOMPARE(child<QPlainTextEdit>("Memo3")->toPlainText(), QStringLiteral("No solution"));
    QTest::mouseClick(child<QPushButton>("CheckitBtn"), Qt::LeftButton);
    QCOMPARE(child<QPlainTextEdit>("Memo3")->toPlainText(),
             QStringLiteral("Sorry, Zero L's, zero N's, zero vowels Is not a solution"));
}

void TForm1Test::statementWrapsAnywhereOnlyAroundLongRuns_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QTextOption::WrapMode>("wrap");
    QTest::newRow("ten thousand letters")
        << QString(10000, QLatin1Char('x')) << QTextOption::WrapAtWordBoundaryOrAnywhere;
    QTest::newRow("one more") << QString(10001, QLatin1Char('x')) << QTextOption::WrapAnywhere;
    QTest::newRow("two long words") << QString(6000, QLatin1Char('x')) + ' ' + QString(6000, QLatin1Char('x'))
                                    << QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// Wrapping between words takes time that grows with the square of a run without a space.
void TForm1Test::statementWrapsAnywhereOnlyAroundLongRuns() {
    QFETCH(QString, pasted);
    QFETCH(QTextOption::WrapMode, wrap);
    auto* memo = child<QPlainTextEdit>("Memo1");
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QApplication::clipboard()->setText(pasted);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), InitialStatement + pasted);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->wordWrapMode(), wrap);

    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), InitialStatement);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TForm1Test::accessibleNamesSayWhatControlsAreFor_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("StaticText1") << "Quillory, a word puzzle by the Quillory team: " +
                                        QStringLiteral(QUILLORY_HOMEPAGE);
    QTest::newRow("Panel1") << "Puzzle";
    QTest::newRow("Label1") << "My Guesses";
    QTest::newRow("Label2") << "Enter numbers or number words";
    QTest::newRow("SolveitBtn") << "Solve it!";
    QTest::newRow("Memo1") << "Statement";
    QTest::newRow("CheckBox1") << "Count occurrences of the first letter";
    QTest::newRow("Edit1") << "First tested letter";
    QTest::newRow("Memo2") << "Instructions";
    QTest::newRow("Memo3") << "Answers";
    QTest::newRow("Edit3") << "Guess for the first letter";
    QTest::newRow("Edit4") << "Guess for the second letter";
    QTest::newRow("Edit5") << "Guess for the vowels";
    QTest::newRow("CheckitBtn") << "Check my guesses";
    QTest::newRow("CheckBox2") << "Count occurrences of the second letter";
    QTest::newRow("Edit2") << "Second tested letter";
    QTest::newRow("CheckBox3") << "Count number of vowels";
}

void TForm1Test::accessibleNamesSayWhatControlsAreFor() {
    QFETCH(QString, name);
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(child<QWidget>(QTest::currentDataTag()));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void TForm1Test::labelsNameTheGuessBoxes() {
    QAccessibleInterface* guess = QAccessible::queryAccessibleInterface(child<QWidget>("Edit3"));
    QStringList labels;
    for (const auto& [label, relation] : guess->relations(QAccessible::Label)) {
        labels.append(label->object()->objectName());
    }
    labels.sort();
    QCOMPARE(labels, (QStringList{"Label1", "Label2"}));
}

void TForm1Test::playsWithTheKeyboardAlone() {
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
    QCOMPARE(answers->toPlainText(), QStringLiteral("Six L's, seven N's, seventeen vowels is correct!"));

    tabTo("CheckBox3");
    pressOnFocus(Qt::Key_Space);
    QVERIFY(!child<QCheckBox>("CheckBox3")->isChecked());
    tabTo("SolveitBtn");
    pressOnFocus(Qt::Key_Enter);
    QCOMPARE(answers->toPlainText(), QStringLiteral("\nSix L's, four N's, "));
}

void TForm1Test::captionClickOpensTheHomepage_data() {
    QTest::addColumn<qreal>("across");
    QTest::newRow("left end") << 0.01;
    QTest::newRow("middle") << 0.5;
    QTest::newRow("right end") << 0.99;
}

void TForm1Test::captionClickOpensTheHomepage() {
    QFETCH(qreal, across);
    const QUrl homepage(QStringLiteral(QUILLORY_HOMEPAGE));
    QDesktopServices::setUrlHandler(homepage.scheme(), this, "openUrl");
    auto* caption = child<QLabel>("StaticText1");
    QCOMPARE(caption->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(caption->width(), form->width());
    QTest::mouseClick(caption, Qt::LeftButton, {},
                      QPoint(int(caption->width() * across), caption->height() / 2));
    QDesktopServices::unsetUrlHandler(homepage.scheme());
    QCOMPARE(openedUrls, QList<QUrl>{homepage});
}

void TForm1Test::captionIsALinkForAssistiveTechnology() {
    const QUrl homepage(QStringLiteral(QUILLORY_HOMEPAGE));
    auto* caption = child<QLabel>("StaticText1");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(caption);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QVERIFY(accessible->text(QAccessible::Name).contains(caption->text()));
    QVERIFY(!accessible->state().focusable);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions != nullptr);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    QDesktopServices::setUrlHandler(homepage.scheme(), this, "openUrl");
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    QVERIFY(openedUrls.isEmpty());
    actions->doAction(QAccessibleActionInterface::pressAction());
    QDesktopServices::unsetUrlHandler(homepage.scheme());
    QCOMPARE(openedUrls, QList<QUrl>{homepage});
}

void TForm1Test::contrastRatiosAreWcags_data() {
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

void TForm1Test::contrastRatiosAreWcags() {
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    const double computed = quillory::ContrastRatio(one, other);
    QVERIFY2(qAbs(computed - ratio) < 0.01, qPrintable(QString::number(computed)));
}

void TForm1Test::captionBlueReadsOnAnyBackground_data() {
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("link");
    QTest::addColumn<QColor>("expected");  // invalid: any colour that reads
    QTest::newRow("light grey keeps the blue")
        << QColor(0xefefef) << QColor(0x308cc6) << quillory::CaptionBlue;
    QTest::newRow("dark grey takes a readable link colour")
        << QColor(0x202124) << QColor(0x8ab4f8) << QColor(0x8ab4f8);
    QTest::newRow("dark grey with a dark link mixes") << QColor(0x202124) << QColor(0x0000aa) << QColor();
    QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::blue) << QColor();
    QTest::newRow("mid blue") << QColor(0x3050c0) << QColor(0x3050c0) << QColor();
}

void TForm1Test::captionBlueReadsOnAnyBackground() {
    QFETCH(QColor, background);
    QFETCH(QColor, link);
    QFETCH(QColor, expected);
    const QColor chosen = quillory::ReadableBlue(background, link);
    QVERIFY2(quillory::ContrastRatio(chosen, background) >= quillory::ReadableContrast,
             qPrintable(chosen.name()));
    if (expected.isValid()) {
        QCOMPARE(chosen, expected);
    }
}

// Run on a large screen with the rest, and on a 1280 x 800 screen at 200 % by CMake.
void TForm1Test::opensWhollyOnTheScreen() {
    const QRect available = form->screen()->availableGeometry();
    const QWidget* design = child<QWidget>("Panel1")->parentWidget();
    const auto describe = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(available.contains(form->frameGeometry()),
             qPrintable(describe(form->frameGeometry()) + " on " + describe(available)));
    const auto* scroller = form->findChild<QScrollArea*>();
    const bool fits = available.width() >= design->width() && available.height() >= design->height();
    const bool scrolls =
        scroller->horizontalScrollBar()->isVisible() || scroller->verticalScrollBar()->isVisible();
    QCOMPARE(scrolls, !fits);
    if (fits) {
        QCOMPARE(form->size(), design->size());
        QVERIFY((form->frameGeometry().center() - available.center()).manhattanLength() <= 2);
    }
}

void TForm1Test::focusBringsEveryControlIntoView() {
    const auto* scroller = form->findChild<QScrollArea*>();
    for (int presses = 0; presses < 13; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        const QRect shown(focused->mapTo(scroller->viewport(), QPoint(0, 0)), focused->size());
        const QRect visible = scroller->viewport()->rect();
        // A control larger than the view shows at least its top left corner.
        QVERIFY2(visible.contains(shown) || visible.contains(shown.topLeft()),
                 qPrintable(focused->objectName()));
    }
}

void TForm1Test::showsItsIcon() {
    const QIcon icon = form->windowIcon();
    QVERIFY(!icon.isNull());
    const QImage drawn = icon.pixmap(QSize(64, 64), 1.0).toImage();
    QCOMPARE(drawn.size(), QSize(64, 64));
    // Inside the icon's rectangle, its pale yellow.
    QCOMPARE(drawn.pixelColor(10, 15).rgb(), QColor(0xffffdd).rgb());
}

void TForm1Test::assistiveTechnologySeesAWindowAPanelAndNamedMarks() {
    QCOMPARE(QAccessible::queryAccessibleInterface(form)->role(), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(form)->text(QAccessible::Name),
             QStringLiteral("Quillory"));
    QCOMPARE(QAccessible::queryAccessibleInterface(child<QWidget>("Panel1"))->role(), QAccessible::Pane);

    typeGuesses({"six", "4", "banana"});
    QTest::mouseClick(child<QPushButton>("CheckitBtn"), Qt::LeftButton);
    QStringList marks;
    for (const char* name : {"Edit3", "Edit4", "Edit5"}) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(child<QWidget>(name));
        for (int k = 0; k < box->childCount(); ++k) {
            QAccessibleInterface* inner = box->child(k);
            QVERIFY2(inner->role() != QAccessible::PushButton, name);
            if (inner->role() == QAccessible::Graphic && !inner->state().invisible) {
                QVERIFY(inner->actionInterface() == nullptr ||
                        inner->actionInterface()->actionNames().isEmpty());
                marks.append(inner->text(QAccessible::Name));
            }
        }
    }
    QCOMPARE(marks, (QStringList{"Not a number from 0 to 99"}));
}

// Run at several scales by CMake. Each text box's frame shows on all four sides: next to each side's middle
// and quarters, within a device pixel of the edge, a pixel neither of the box's ground nor the window's.
void TForm1Test::framesAreDrawnWhole() {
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

void TForm1Test::ctrlQClosesTheWindow() {
    QVERIFY(form->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form->isVisible());
}

QTEST_MAIN(TForm1Test)
#include "form1_test.moc"
