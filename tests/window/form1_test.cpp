#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <cmath>
#include <functional>

#include "dark_palette.h"
#include "form1.h"
#include "form1_ui.h"
#include "front_ends.h"
#include "mark_shape.h"
#include "puzzle_fixtures.h"
#include "readable_colour.h"
#include "statement_edit.h"

Q_DECLARE_METATYPE(quillory::TCountVerdict)
Q_DECLARE_METATYPE(quillory::TInputBox)

namespace {

const QString InitialStatement = QString::fromUtf8(quillory::testing::InitialStatement);
const quillory::testing::TDesignedForm Designed = quillory::testing::ReadDesignedForm();

QString Said(quillory::TCountVerdict verdict) {
    return QString::fromStdString(quillory::VerdictText(verdict));
}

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
    void aTextLongerThanABoxHoldsIsCut_data();
    void aTextLongerThanABoxHoldsIsCut();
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
    void sendsALoneSurrogateAsTheReplacementCharacter();
    void solveAfterATenMegabytePaste();
    void statementFollowsTheWrapRule();
    void accessibleNamesSayWhatControlsAreFor_data();
    void accessibleNamesSayWhatControlsAreFor();
    void letterSwitchesAreNamedByTheirWordsAndLetters();
    void eachGuessBoxIsNamedByItself();
    void playsWithTheKeyboardAlone();
    void captionOpensTheHomepageOnALeftClick_data();
    void captionOpensTheHomepageOnALeftClick();
    void captionIsALinkForAssistiveTechnology();
    void opensWhollyOnTheScreen();
    void focusBringsEveryControlIntoView_data();
    void focusBringsEveryControlIntoView();
    void captionOpensTheHomepageFromTheKeyboard_data();
    void captionOpensTheHomepageFromTheKeyboard();
    void showsItsIcon();
    void assistiveTechnologySeesAWindowAPanelAndNamedMarks();
    void theAccessibleTreeHasNoEmptyLayers();
    void framesAreDrawnWhole();
    void framesAndFocusStandOutInEveryScheme_data();
    void framesAndFocusStandOutInEveryScheme();
    void ctrlQClosesTheWindow();

private:
    // Types the guesses into Edit3, Edit4 and Edit5, each replacing what the box held.
    void typeGuesses(const QStringList& guesses);
    // The verdict a guess box shows: its tooltip, which its accessible description must equal, and the shape
    // of the mark drawn at its end in its text colour ("no mark" when it shows none).
    QString shownVerdict(const char* box);
    QString shownMark(const char* box);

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
    QCOMPARE(form->windowTitle(), Designed.property("TForm1", "windowTitle"));
    QCOMPARE(child<QLabel>("StaticText1")->text(), QStringLiteral(QUILLORY_CAPTION));
    int shown = 0;
    for (auto widget = Designed.properties.cbegin(); widget != Designed.properties.cend(); ++widget) {
        const QString& name = widget.key();
        const auto& properties = widget.value();
        QWidget* control = name == QLatin1String("TForm1") ? form : child<QWidget>(qPrintable(name));
        if (properties.contains(QStringLiteral("plainText"))) {
            QCOMPARE(qobject_cast<QPlainTextEdit*>(control)->toPlainText(), properties["plainText"]);
            ++shown;
        }
        if (properties.contains(QStringLiteral("text"))) {
            QCOMPARE(control->property("text").toString(), properties["text"]);
            ++shown;
        }
        if (properties.contains(QStringLiteral("checked"))) {
            QCOMPARE(qobject_cast<QCheckBox*>(control)->isChecked(), properties["checked"] == "true");
        }
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            QVERIFY2(!edit->isReadOnly(), qPrintable(name));
        }
    }
    QVERIFY(shown > 0);
    QVERIFY(child<QLabel>("Label2")->wordWrap());

    // Every control is drawn on the panel, and belongs to it.
    auto* panel = child<QWidget>("Panel1");
    for (const QString& name : Designed.tabOrder) {
        QWidget* control = child<QWidget>(qPrintable(name));
        if (name != QLatin1String("StaticText1")) {
            QCOMPARE(control->parentWidget(), panel);
            QWidget* drawn = panel->childAt(control->geometry().center());
            QVERIFY2(drawn == control || control->isAncestorOf(drawn), qPrintable(name));
        }
    }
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
    QCOMPARE(QApplication::focusWidget()->objectName(), Designed.tabOrder.first());
    QStringList visited;
    for (qsizetype i = 0; i < Designed.tabOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, Designed.tabOrder.mid(1) + Designed.tabOrder.mid(0, 1));
}

void TForm1Test::aTextLongerThanABoxHoldsIsCut_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<quillory::TInputBox>("kind");
    QTest::addColumn<QString>("way");         // paste, menu paste, typing, Return, input method or drop
    QTest::addColumn<int>("heldCharacters");  // in the box before
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("kept");  // characters of the inserted text that the box takes
    using quillory::LongestLineText;
    using quillory::LongestStatement;
    using quillory::TInputBox;
    const std::pair<const char*, TInputBox> boxes[] = {
        {"Memo1", TInputBox::Statement}, {"Edit1", TInputBox::Letter1}, {"Edit2", TInputBox::Letter2},
        {"Edit3", TInputBox::Guess1},    {"Edit4", TInputBox::Guess2},  {"Edit5", TInputBox::Guess3},
    };
    // Eight characters a piece, the last two an emoji's surrogate pair. Nine characters held leave room for
    // a whole number of pieces and seven more, so the cut falls inside a pair and keeps one character less.
    const QString piece = QStringLiteral("123456\U0001F600");
    for (const auto& [box, kind] : boxes) {
        const int limit = quillory::LongestText(kind);
        QTest::addRow("%s, a paste far over the limit", box)
            << box << kind << "paste" << 9 << piece.repeated(3 * limit / piece.size()) << limit - 10;
    }
    const QString emoji = QStringLiteral("\U0001F600");
    QTest::newRow("Memo1, a paste that fits")
        << "Memo1" << TInputBox::Statement << "paste" << 9 << QString(1000, 'x') << 1000;
    QTest::newRow("Edit5, a paste that fits")
        << "Edit5" << TInputBox::Guess3 << "paste" << 9 << QString(4000, 'x') << 4000;
    QTest::newRow("Memo1, the menu's paste") << "Memo1" << TInputBox::Statement << "menu paste"
                                             << LongestStatement - 4 << "abc" + emoji + "d" << 3;
    QTest::newRow("Edit1, the menu's paste")
        << "Edit1" << TInputBox::Letter1 << "menu paste" << LongestLineText - 4 << "abc" + emoji + "d" << 3;
    QTest::newRow("Memo1, Return when full")
        << "Memo1" << TInputBox::Statement << "Return" << LongestStatement << "\n"
        << 0;
    QTest::newRow("Memo1, Return with a place left")
        << "Memo1" << TInputBox::Statement << "Return" << LongestStatement - 1 << "\n"
        << 1;
    QTest::newRow("Edit3, a letter typed when full")
        << "Edit3" << TInputBox::Guess1 << "typing" << LongestLineText << "x" << 0;
    QTest::newRow("Memo1, an emoji typed with a place left")
        << "Memo1" << TInputBox::Statement << "typing" << LongestStatement - 1 << emoji << 0;
    QTest::newRow("Edit2, an emoji typed with a place left")
        << "Edit2" << TInputBox::Letter2 << "typing" << LongestLineText - 1 << emoji << 0;
    QTest::newRow("Memo1, an input method's commit")
        << "Memo1" << TInputBox::Statement << "input method" << LongestStatement - 2 << "abc" << 2;
    QTest::newRow("Edit4, an input method's commit")
        << "Edit4" << TInputBox::Guess2 << "input method" << LongestLineText - 3 << "ab" + emoji << 2;
    QTest::newRow("Memo1, a drop") << "Memo1" << TInputBox::Statement << "drop" << LongestStatement - 3
                                   << "ab" + emoji + "c" << 2;
    QTest::newRow("Edit5, a drop") << "Edit5" << TInputBox::Guess3 << "drop" << LongestLineText - 5
                                   << "wxyz" + emoji << 4;
}

// The box keeps what it held and takes as much of the text as fits, on whole characters, and says so when it
// leaves some out; undo takes the inserted part back, and only that.
void TForm1Test::aTextLongerThanABoxHoldsIsCut() {
    QFETCH(QString, box);
    QFETCH(quillory::TInputBox, kind);
    QFETCH(QString, way);
    QFETCH(int, heldCharacters);
    QFETCH(QString, inserted);
    QFETCH(int, kept);
    QWidget* target = child<QWidget>(qPrintable(box));
    auto* statement = qobject_cast<QPlainTextEdit*>(target);
    auto* line = qobject_cast<QLineEdit*>(target);
    const auto text = [&] { return statement != nullptr ? statement->toPlainText() : line->text(); };
    QCOMPARE(statement != nullptr ? qobject_cast<TStatementEdit*>(statement)->maxLength() : line->maxLength(),
             quillory::LongestText(kind));
    // The last character held is typed, so that undo can show that it takes back the inserted text alone. An
    // input method's commit joins the typing before it in a line box's undo steps, as Qt's own does.
    const bool typesFirst = way != QLatin1String("input method");
    const QString held = QString(heldCharacters - (typesFirst ? 1 : 0), 'a');
    if (statement != nullptr) {
        statement->setPlainText(held);
        statement->moveCursor(QTextCursor::End);
    } else {
        line->setText(held);
    }
    target->setFocus();
    if (typesFirst) {
        QTest::keyClick(target, '#');
    }
    const QString before = text();
    QCOMPARE(before.size(), heldCharacters);

    if (way == QLatin1String("paste")) {
        QApplication::clipboard()->setText(inserted);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QLatin1String("menu paste")) {
        QApplication::clipboard()->setText(inserted);
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(4, 4),
                                  target->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(target, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            paste = action->text().startsWith(QLatin1String("&Paste")) ? action : paste;
        }
        QVERIFY(paste != nullptr);
        paste->trigger();
        menu->close();
    } else if (way == QLatin1String("typing")) {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, inserted, Qt::NoModifier);
    } else if (way == QLatin1String("Return")) {
        QTest::keyClick(target, Qt::Key_Return);
    } else if (way == QLatin1String("input method")) {
        QInputMethodEvent commit;
        commit.setCommitString(inserted);
        QApplication::sendEvent(target, &commit);
    } else {
        QMimeData dropped;
        dropped.setText(inserted);
        QWidget* receiver = statement != nullptr ? statement->viewport() : target;
        const QPoint at(receiver->width() - 4, receiver->height() - 4);
        QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(receiver, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(receiver, &move);
        QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(receiver, &drop);
    }

    const QString shown = text();
    const QString taken = inserted.left(kept);
    QCOMPARE(shown.size(), before.size() + kept);
    QCOMPARE(QString(shown).remove(taken), before);
    const QString answers = child<QPlainTextEdit>("Memo3")->toPlainText();
    if (kept < inserted.size()) {
        QCOMPARE(answers, QString::fromStdString(quillory::TextCutLine(kind)));
    } else {
        QCOMPARE(answers, QStringLiteral("Answer displays here."));
    }
    if (kept > 0) {
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), before);
    }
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

QString TForm1Test::shownVerdict(const char* name) {
    auto* box = child<QLineEdit>(name);
    const QString tip = box->toolTip();
    const QString description = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
    if (description != tip) {
        return QStringLiteral("tooltip \"%1\", description \"%2\"").arg(tip, description);
    }
    return tip;
}

QString TForm1Test::shownMark(const char* name) {
    auto* box = child<QLineEdit>(name);
    QApplication::processEvents();  // the side widgets' layout
    const QImage drawn = box->grab().toImage();
    const qreal scale = drawn.devicePixelRatio();
    // The mark is the icon of a button at the box's trailing end.
    QRect end(QPoint(box->width() * 2 / 3, 0), QPoint(box->width() - 1, box->height() - 1));
    for (const auto* button : box->findChildren<QToolButton*>()) {
        if (button->isVisible()) {
            end = button->geometry();
        }
    }
    const QRect area((QPointF(end.topLeft()) * scale).toPoint(), (QSizeF(end.size()) * scale).toSize());
    return quillory::testing::MarkShape(drawn, area, box->palette().color(QPalette::Text));
}

void TForm1Test::checkMarksEachGuess_data() {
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
    QTest::newRow("first switched off")
        << "default" << QStringList{"CheckBox1"} << QStringList{"banana", "five", "16"}
        << QList{NotTested, Holds, DoesNotHold} << QStringList{"no mark", "tick", "cross"};
}

// Each mark is told by its shape and drawn in its box's text colour, which reads on the box in any palette
// and may differ from the window's.
void TForm1Test::checkMarksEachGuess() {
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
    QCOMPARE(shownVerdict("Edit4"), Said(quillory::TCountVerdict::DoesNotHold));
    QCOMPARE(QApplication::focusWidget(), guessBox);
}

// As the web page does, so that the engine reads the same text from either.
void TForm1Test::sendsALoneSurrogateAsTheReplacementCharacter() {
    child<QPlainTextEdit>("Memo1")->setPlainText(QChar(0xd800) + QStringLiteral(" __________"));
    child<QLineEdit>("Edit1")->setText(QStringLiteral("\ufffd"));
    child<QCheckBox>("CheckBox2")->setChecked(false);
    child<QCheckBox>("CheckBox3")->setChecked(false);
    QTest::mouseClick(child<QPushButton>("SolveitBtn"), Qt::LeftButton);
    QCOMPARE(child<QPlainTextEdit>("Memo3")->toPlainText(), QStringLiteral("\nOne \ufffd's, "));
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

// The rule itself is tested in rules_test.cpp; here the statement's box follows it as its text changes.
void TForm1Test::statementFollowsTheWrapRule() {
    auto* memo = child<QPlainTextEdit>("Memo1");
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QApplication::clipboard()->setText(QStringLiteral("words\u00a0joined ").repeated(1000));
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QApplication::clipboard()->setText(QStringLiteral("words\u00a0joined\u00a0").repeated(1000));
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAnywhere);
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TForm1Test::accessibleNamesSayWhatControlsAreFor_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("StaticText1") << QStringLiteral(QUILLORY_CAPTION);
    for (auto widget = Designed.properties.cbegin(); widget != Designed.properties.cend(); ++widget) {
        if (widget.value().contains(QStringLiteral("accessibleName"))) {
            QTest::newRow(qPrintable(widget.key())) << widget.value()["accessibleName"];
        }
    }
}

void TForm1Test::accessibleNamesSayWhatControlsAreFor() {
    QFETCH(QString, name);
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(child<QWidget>(QTest::currentDataTag()));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    const QString description =
        Designed.property(QTest::currentDataTag(), QStringLiteral("accessibleDescription"));
    if (!description.isEmpty()) {
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }
}

// Their names begin with the words they show, and follow the letter as it is typed.
void TForm1Test::letterSwitchesAreNamedByTheirWordsAndLetters() {
    const auto name = [this](const char* box) {
        return QAccessible::queryAccessibleInterface(child<QWidget>(box))->text(QAccessible::Name);
    };
    QCOMPARE(name("CheckBox1"), QStringLiteral("Count occurrences of letter L"));
    QCOMPARE(name("CheckBox2"), QStringLiteral("Count occurrences of letter N"));
    auto* letter = child<QLineEdit>("Edit2");
    letter->setFocus();
    letter->selectAll();
    QTest::keyClicks(letter, QStringLiteral("Q"));
    QCOMPARE(name("CheckBox2"), QStringLiteral("Count occurrences of letter Q"));
    QVERIFY(name("CheckBox2").startsWith(child<QCheckBox>("CheckBox2")->text()));
}

// The group's texts describe the three guess boxes and name none of them: each box is announced by its own
// name.
void TForm1Test::eachGuessBoxIsNamedByItself() {
    for (const char* name : {"Edit3", "Edit4", "Edit5"}) {
        QAccessibleInterface* guess = QAccessible::queryAccessibleInterface(child<QWidget>(name));
        QStringList labels;
        for (const auto& [label, relation] : guess->relations(QAccessible::Label)) {
            labels.append(label->object()->objectName());
        }
        QCOMPARE(labels, QStringList());
        QCOMPARE(guess->text(QAccessible::Name), Designed.property(name, QStringLiteral("accessibleName")));
    }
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

void TForm1Test::captionOpensTheHomepageOnALeftClick_data() {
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

void TForm1Test::captionOpensTheHomepageOnALeftClick() {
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

void TForm1Test::captionIsALinkForAssistiveTechnology() {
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

// Run on a large screen with the rest, on a 1280 x 800 and a 1366 x 768 screen at 200 % by CMake, and under
// a window manager that frames the window (openbox on Xvfb), where the frame is known only once it shows.
void TForm1Test::opensWhollyOnTheScreen() {
    const QRect available = form->screen()->availableGeometry();
    const QWidget* design = child<QWidget>("Panel1")->parentWidget();
    const auto describe = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const QMargins frame = form->windowHandle()->frameMargins();
    const bool fits = available.width() >= design->width() + frame.left() + frame.right() &&
                      available.height() >= design->height() + frame.top() + frame.bottom();
    // Within a device-independent pixel: Qt rounds the frame to them, and at 200 % a window manager's title
    // bar of 19 device pixels is 9.5 of them.
    QTRY_VERIFY2(available.adjusted(-1, -1, 1, 1).contains(form->frameGeometry()),
                 qPrintable(describe(form->frameGeometry()) + " on " + describe(available)));
    const auto* scroller = form->findChild<QScrollArea*>();
    QTRY_COMPARE(scroller->horizontalScrollBar()->isVisible() || scroller->verticalScrollBar()->isVisible(),
                 !fits);
    if (fits) {
        QCOMPARE(form->size(), design->size());
        QTRY_VERIFY2((form->frameGeometry().center() - available.center()).manhattanLength() <= 2,
                     qPrintable(describe(form->frameGeometry()) + " on " + describe(available)));
    } else {
        QVERIFY(form->isMaximized());
    }
}

// However the focus comes, by Tab, a click or assistive technology, its whole control comes into view; only a
// control larger than the view (the caption, wider than a small screen) may show just its middle.
void TForm1Test::focusBringsEveryControlIntoView_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("a click") << "click";
    QTest::newRow("assistive technology") << "accessibility";
}

void TForm1Test::focusBringsEveryControlIntoView() {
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

void TForm1Test::captionOpensTheHomepageFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// The caption is the last stop of the tab chain, after every control in the design's order.
void TForm1Test::captionOpensTheHomepageFromTheKeyboard() {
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
    QCOMPARE(marks, QStringList{Said(quillory::TCountVerdict::NotANumber)});
}

// The window holds the panel, the caption and the announcer, with nothing unnamed between; the panel holds
// every control drawn on it; no scroll bar that never shows is there; every child names its parent.
void TForm1Test::theAccessibleTreeHasNoEmptyLayers() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form);
    QList<QAccessible::Role> roles;
    for (int k = 0; k < window->childCount(); ++k) {
        roles.append(window->child(k)->role());
        QCOMPARE(window->child(k)->parent(), window);
        QCOMPARE(window->indexOfChild(window->child(k)), k);
    }
    QCOMPARE(roles,
             (QList<QAccessible::Role>{QAccessible::Pane, QAccessible::Link, QAccessible::Notification}));

    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(child<QWidget>("Panel1"));
    QStringList held;
    for (int k = 0; k < panel->childCount(); ++k) {
        held.append(panel->child(k)->object()->objectName());
        QCOMPARE(panel->child(k)->parent(), panel);
    }
    for (const QString& name : Designed.tabOrder) {
        QVERIFY2(name == QLatin1String("StaticText1") || held.contains(name), qPrintable(name));
    }

    QStringList noise;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int k = 0; k < node->childCount(); ++k) {
            QAccessibleInterface* inner = node->child(k);
            if (inner->role() == QAccessible::ScrollBar && inner->state().invisible) {
                noise.append(QStringLiteral("a hidden scroll bar in ") + node->text(QAccessible::Name));
            }
            walk(inner);
        }
    };
    walk(window);
    QCOMPARE(noise, QStringList());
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

void TForm1Test::framesAndFocusStandOutInEveryScheme_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("default palette") << false;
    QTest::newRow("dark palette") << true;
}

// WCAG 1.4.11: what shows a control stands out at 3:1 or more from what lies next to it. At the middle of
// each side of a frame, one of its two outermost device pixels does, against the window and, for a focus
// ring or a check box, against the box's fill too.
void TForm1Test::framesAndFocusStandOutInEveryScheme() {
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

void TForm1Test::ctrlQClosesTheWindow() {
    QVERIFY(form->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form->isVisible());
}

QTEST_MAIN(TForm1Test)
#include "form1_test.moc"
