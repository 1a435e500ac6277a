// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QActionGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "announcement.h"
#include "announcer.h"
#include "dark_palette.h"
#include "form1_fixture.h"
#include "game.h"
#include "how_to_play.h"
#include "puzzle_maker.h"
#include "readable_icons.h"
#include "result_copy.h"

class TGameTest : public TForm1Fixture {
    Q_OBJECT

private slots:
    void eachCommandRunsFromItsMenuAndItsKeys_data();
    void eachCommandRunsFromItsMenuAndItsKeys();
    void newAndTodaysPuzzlesHaveOneFilling_data();
    void newAndTodaysPuzzlesHaveOneFilling();
    void newPuzzleTakesItsSeedFromTheSource();
    void newPuzzleMakesTheChosenLevel_data();
    void newPuzzleMakesTheChosenLevel();
    void theLevelsAreRadioItems();
    void hintsTeachInSteps_data();
    void hintsTeachInSteps();
    void theRevealedMarkReadsInEveryScheme_data();
    void theRevealedMarkReadsInEveryScheme();
    void checkSaysWhenItIsSolved_data();
    void checkSaysWhenItIsSolved();
    void startOverRestartsTheGivenPuzzle_data();
    void startOverRestartsTheGivenPuzzle();
    void aRevealedMarkStandsWhileItsBoxReadsAsItsWord_data();
    void aRevealedMarkStandsWhileItsBoxReadsAsItsWord();
    void copyResultSharesTheGameWithoutItsAnswer_data();
    void copyResultSharesTheGameWithoutItsAnswer();
    void menusAreNamedForAssistiveTechnology_data();
    void menusAreNamedForAssistiveTechnology();
    void eachMenuItemShowsItsStatusTip();
    void howToPlayShowsTheRulesBesideThePuzzle();
    void howToPlayShowsItsTextWhole_data();
    void howToPlayShowsItsTextWhole();
    void keyboardShortcutsListsEveryCommandsKeys();
    void theDialogsIconsStandOutInEveryScheme_data();
    void theDialogsIconsStandOutInEveryScheme();
    void buttonsUnderlineTheirMnemonicsOnlyWhileAltIsHeld();
    void aboutGivesTheVersionTheLicenceAndTheWebPage();
    void theDesignStaysOnWholeDevicePixels();
    void theMenuBarIsAWholeNumberOfDevicePixelsHigh();

private:
    QAction* command(const char* name) const { return child<QAction>(name); }
    QString answer() const { return child<QPlainTextEdit>("Memo3")->toPlainText(); }
    QString announced() const { return form->findChild<TAnnouncer*>()->Announcement(); }
    // The puzzle as the boxes and switches hold it, as text and as the engine reads it.
    QString shownPuzzle() const { return PuzzleText(shownSettings()); }
    quillory::TPuzzleSettings shownSettings() const;
    static QString PuzzleText(const quillory::TPuzzleSettings& puzzle);
    // Each guess box's text and mark: "six star, 0 cross, 0 no mark".
    QString shownBoxes();
    // What assistive technology hears of the answer box's lines.
    static QString briefly(const QString& lines);
    // Plays each step: a command by its name, "check" and three guesses, or "letter" and a first letter.
    void playSteps(const QStringList& steps);
    // The text with today's number for {no}, its date for {date} and the puzzle's first filling for
    // {filling}, which Solve lists.
    QString filledIn(QString text);
    // The fields of a form-encoded text, as a browser's URLSearchParams reads them.
    static QMap<QString, QString> FormFields(const QString& encoded);
    // Runs a command by clicks on its menu, its submenu where it is in one, and then on its item.
    void clickInMenus(QAction* action);
    // Presses each key of the sequence where the keyboard's input goes: an open menu, else the focus.
    static void pressKeys(const QKeySequence& keys);
    // The fillings that "Solve it!" lists for the boxes as they are.
    QStringList solvedFillings();
};

quillory::TPuzzleSettings TGameTest::shownSettings() const {
    return {child<QPlainTextEdit>("Memo1")->toPlainText().toStdString(),
            child<QLineEdit>("Edit1")->text().toStdString(),
            child<QLineEdit>("Edit2")->text().toStdString(),
            child<QCheckBox>("CheckBox1")->isChecked(),
            child<QCheckBox>("CheckBox2")->isChecked(),
            child<QCheckBox>("CheckBox3")->isChecked()};
}

QString TGameTest::PuzzleText(const quillory::TPuzzleSettings& puzzle) {
    return QStringLiteral("%1 | %2 %3 | %4%5%6")
        .arg(QString::fromStdString(puzzle.Sentence), QString::fromStdString(puzzle.Letter1Text),
             QString::fromStdString(puzzle.Letter2Text))
        .arg(int(puzzle.CountLetter1))
        .arg(int(puzzle.CountLetter2))
        .arg(int(puzzle.CountVowels));
}

QString TGameTest::shownBoxes() {
    QStringList boxes;
    for (const char* box : {"Edit3", "Edit4", "Edit5"}) {
        boxes.append(child<QLineEdit>(box)->text() + QLatin1Char(' ') + shownMark(box));
    }
    return boxes.join(QStringLiteral(", "));
}

void TGameTest::playSteps(const QStringList& steps) {
    for (const QString& step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        if (words.first() == QLatin1String("check")) {
            typeGuesses(words.mid(1));
            command("Check")->trigger();
        } else if (words.first() == QLatin1String("letter")) {
            child<QLineEdit>("Edit1")->setText(words.at(1));
        } else {
            command(qPrintable(step))->trigger();
        }
    }
}

QString TGameTest::filledIn(QString text) {
    const QDate today = QDate::currentDate();
    text.replace(QStringLiteral("{no}"),
                 QString::number(quillory::DayNumber(today.year(), today.month(), today.day())));
    text.replace(QStringLiteral("{date}"),
                 QLocale(QLocale::English).toString(today, QStringLiteral("d MMMM yyyy")));
    if (text.contains(QStringLiteral("{filling}"))) {
        text.replace(QStringLiteral("{filling}"), solvedFillings().value(0));
    }
    return text;
}

QString TGameTest::briefly(const QString& lines) {
    std::vector<std::string> each;
    for (const QString& line : lines.split(QLatin1Char('\n'))) {
        each.push_back(line.toStdString());
    }
    return QString::fromStdString(quillory::BriefAnnouncement(each));
}

QMap<QString, QString> TGameTest::FormFields(const QString& encoded) {
    QMap<QString, QString> fields;
    for (const QString& field : encoded.split(QLatin1Char('&'))) {
        const auto decoded = [](QString text) {
            return QUrl::fromPercentEncoding(text.replace(QLatin1Char('+'), QLatin1Char(' ')).toUtf8());
        };
        fields.insert(decoded(field.section(QLatin1Char('='), 0, 0)),
                      decoded(field.section(QLatin1Char('='), 1)));
    }
    return fields;
}

void TGameTest::clickInMenus(QAction* action) {
    const auto menuOf = [](const QAction* item) -> QMenu* {
        const auto holders = item->associatedObjects();
        const auto menu = std::find_if(holders.begin(), holders.end(), [](QObject* holder) {
            return qobject_cast<QMenu*>(holder) != nullptr;
        });
        return menu != holders.end() ? qobject_cast<QMenu*>(*menu) : nullptr;
    };
    QMenu* menu = menuOf(action);
    QVERIFY(menu != nullptr);
    if (menuOf(menu->menuAction()) != nullptr) {
        clickInMenus(menu->menuAction());  // which opens the submenu
        if (QTest::currentTestFailed()) {
            return;
        }
    } else {
        auto* bar = form->findChild<QMenuBar*>();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    }
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // The pointer moves onto the item first, in steps, as a hand's does: from Qt 6.8 a menu takes a click
    // only from a pointer that has moved since the menu opened.
    const QPoint item = menu->actionGeometry(action).center();
    for (int step = 1; step <= 8; ++step) {
        QTest::mouseMove(menu, QPoint(item.x() * step / 8, item.y()));
    }
    QTRY_COMPARE(menu->activeAction(), action);
    QTest::mouseClick(menu, Qt::LeftButton, {}, item);
}

void TGameTest::pressKeys(const QKeySequence& keys) {
    for (int k = 0; k < keys.count(); ++k) {
        QWidget* input = QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget()
                                                                      : QApplication::focusWidget();
        QTest::keyClick(input, keys[k].key(), keys[k].keyboardModifiers());
    }
}

QStringList TGameTest::solvedFillings() {
    QTest::mouseClick(child<QPushButton>("SolveitBtn"), Qt::LeftButton);
    QStringList fillings = answer().split(QLatin1Char('\n'));
    fillings.removeAll(QString());
    return fillings;
}

// Each command, from its menu by the mouse, by its shortcut and by its menu's keys, from the statement or
// from How to Play: what it shows first, and what assistive technology hears of it.
void TGameTest::eachCommandRunsFromItsMenuAndItsKeys_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QKeySequence>("keys");   // none: a click on the menu and then on the item
    QTest::addColumn<bool>("fromHowToPlay");  // pressed while How to Play has the focus, else the statement
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("heard");  // the start of the announcement, or none where nothing is said
    const QString check = QStringLiteral("Sorry, Zero L's, zero N's, zero vowels Is not a solution");
    const QString hint = QStringLiteral("Without its number words, the statement holds six L's: ");
    const QString solve = QStringLiteral("Six L's, five N's, sixteen vowels");  // after an empty line
    const QString newPuzzle = QStringLiteral("A new puzzle: ");
    const QString todaysPuzzle = QStringLiteral("Today's puzzle, No. ");
    const QString copied = QString::fromLatin1(quillory::ResultCopiedLine);
    const QString startOver = QStringLiteral("Started over: the puzzle as it was given");
    const QString howToPlay = QStringLiteral("dialog: How to Play");
    const QString shortcuts = QStringLiteral("dialog: Keyboard Shortcuts");
    const QString about = QStringLiteral("dialog: About Quillory");
    const QString answer = QStringLiteral("answer: ");
    const QKeySequence click;
    const auto keys = [](const char* sequence) { return QKeySequence(QString::fromLatin1(sequence)); };
    QTest::newRow("New Puzzle, menu") << "NewPuzzle" << click << false << answer + newPuzzle << newPuzzle;
    QTest::newRow("New Puzzle, Ctrl+N")
        << "NewPuzzle" << keys("Ctrl+N") << false << answer + newPuzzle << newPuzzle;
    QTest::newRow("New Puzzle, Alt+G N")
        << "NewPuzzle" << keys("Alt+G, N") << false << answer + newPuzzle << newPuzzle;
    QTest::newRow("New Puzzle, Ctrl+N in How to Play")
        << "NewPuzzle" << keys("Ctrl+N") << true << answer + newPuzzle << newPuzzle;
    QTest::newRow("Today's Puzzle, menu")
        << "TodaysPuzzle" << click << false << answer + todaysPuzzle << todaysPuzzle;
    QTest::newRow("Today's Puzzle, Ctrl+T in How to Play")
        << "TodaysPuzzle" << keys("Ctrl+T") << true << answer + todaysPuzzle << todaysPuzzle;
    QTest::newRow("Today's Puzzle, F10 T")
        << "TodaysPuzzle" << keys("F10, T") << false << answer + todaysPuzzle << todaysPuzzle;
    QTest::newRow("Check, menu") << "Check" << click << false << answer + check << check;
    QTest::newRow("Check, F6") << "Check" << keys("F6") << false << answer + check << check;
    QTest::newRow("Check, Alt+G C") << "Check" << keys("Alt+G, C") << false << answer + check << check;
    QTest::newRow("Check, the button's Alt+C")
        << "Check" << keys("Alt+C") << false << answer + check << check;
    QTest::newRow("Check, F6 in How to Play") << "Check" << keys("F6") << true << answer + check << check;
    QTest::newRow("Hint, menu") << "Hint" << click << false << answer + hint << hint;
    QTest::newRow("Hint, Ctrl+H") << "Hint" << keys("Ctrl+H") << false << answer + hint << hint;
    QTest::newRow("Hint, F10 H") << "Hint" << keys("F10, H") << false << answer + hint << hint;
    QTest::newRow("Hint, Ctrl+H in How to Play") << "Hint" << keys("Ctrl+H") << true << answer + hint << hint;
    QTest::newRow("Solve, menu") << "Solve" << click << false << answer + '\n' + solve << solve;
    QTest::newRow("Solve, F5") << "Solve" << keys("F5") << false << answer + '\n' + solve << solve;
    QTest::newRow("Solve, Alt+G S") << "Solve" << keys("Alt+G, S") << false << answer + '\n' + solve << solve;
    QTest::newRow("Solve, the button's Alt+S")
        << "Solve" << keys("Alt+S") << false << answer + '\n' + solve << solve;
    QTest::newRow("Solve, F5 in How to Play")
        << "Solve" << keys("F5") << true << answer + '\n' + solve << solve;
    QTest::newRow("Start Over, menu") << "StartOver" << click << false << answer + startOver << startOver;
    QTest::newRow("Start Over, Ctrl+R")
        << "StartOver" << keys("Ctrl+R") << false << answer + startOver << startOver;
    QTest::newRow("Start Over, Alt+G O")
        << "StartOver" << keys("Alt+G, O") << false << answer + startOver << startOver;
    QTest::newRow("Copy Result, menu") << "CopyResult" << click << false << answer + copied << copied;
    QTest::newRow("Copy Result, Ctrl+Shift+C")
        << "CopyResult" << keys("Ctrl+Shift+C") << false << answer + copied << copied;
    QTest::newRow("Copy Result, Alt+G R")
        << "CopyResult" << keys("Alt+G, R") << false << answer + copied << copied;
    QTest::newRow("Copy Result, Ctrl+Shift+C in How to Play")
        << "CopyResult" << keys("Ctrl+Shift+C") << true << answer + copied << copied;
    QTest::newRow("Quit, menu") << "Quit" << click << false << "closed" << QString();
    QTest::newRow("Quit, Ctrl+Q") << "Quit" << keys("Ctrl+Q") << false << "closed" << QString();
    QTest::newRow("Quit, Alt+G Q") << "Quit" << keys("Alt+G, Q") << false << "closed" << QString();
    QTest::newRow("Quit, Ctrl+Q in How to Play") << "Quit" << keys("Ctrl+Q") << true << "closed" << QString();
    QTest::newRow("How to Play, menu") << "HowToPlay" << click << false << howToPlay << QString();
    QTest::newRow("How to Play, F1") << "HowToPlay" << keys("F1") << false << howToPlay << QString();
    QTest::newRow("How to Play, Alt+H P")
        << "HowToPlay" << keys("Alt+H, P") << false << howToPlay << QString();
    QTest::newRow("How to Play, F10 Right P")
        << "HowToPlay" << keys("F10, Right, P") << false << howToPlay << QString();
    QTest::newRow("Keyboard Shortcuts, menu")
        << "KeyboardShortcuts" << click << false << shortcuts << QString();
    QTest::newRow("Keyboard Shortcuts, Alt+H K")
        << "KeyboardShortcuts" << keys("Alt+H, K") << false << shortcuts << QString();
    QTest::newRow("About, menu") << "About" << click << false << about << QString();
    QTest::newRow("About, Alt+H A") << "About" << keys("Alt+H, A") << false << about << QString();
}

void TGameTest::eachCommandRunsFromItsMenuAndItsKeys() {
    QFETCH(QString, name);
    QFETCH(QKeySequence, keys);
    QFETCH(bool, fromHowToPlay);
    QFETCH(QString, shown);
    QFETCH(QString, heard);
    // From a text box, whose typing must not take the keys.
    auto* statement = child<QPlainTextEdit>("Memo1");
    statement->setFocus();
    const QString typed = statement->toPlainText();
    // A box that accepts it as a change of its own text, so that Start Over has something to undo.
    child<QPlainTextEdit>("Memo3")->setPlainText(QStringLiteral("typed"));
    QDialog* howToPlay = nullptr;
    if (fromHowToPlay) {
        command("HowToPlay")->trigger();
        howToPlay = form->findChild<QDialog*>(QStringLiteral("HowToPlayDialog"));
        QVERIFY(QTest::qWaitForWindowActive(howToPlay));
        QTRY_VERIFY(howToPlay->isAncestorOf(QApplication::focusWidget()));
    }

    // A modal box runs its own loop: it is read and closed from there.
    QString modal;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&modal] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            modal = QStringLiteral("dialog: ") + box->windowTitle();
            box->reject();
        }
    });
    closer.start(10);

    if (keys.isEmpty()) {
        clickInMenus(command(qPrintable(name)));
    } else {
        pressKeys(keys);
    }
    // A button's mnemonic clicks it a moment later, as the button shows itself pressed first.
    QTRY_VERIFY(!form->isVisible() || !modal.isEmpty() || answer() != QLatin1String("typed") ||
                !form->findChildren<QDialog*>().isEmpty());
    QString seen;
    const auto dialogs = form->findChildren<QDialog*>();
    const auto opened = std::find_if(dialogs.begin(), dialogs.end(), [howToPlay](const QDialog* dialog) {
        return dialog != howToPlay && dialog->isVisible();
    });
    if (!form->isVisible()) {
        seen = QStringLiteral("closed");
    } else if (!modal.isEmpty()) {
        seen = modal;
    } else if (opened != dialogs.end()) {
        seen = QStringLiteral("dialog: ") + (*opened)->windowTitle();
    } else {
        seen = QStringLiteral("answer: ") + answer();
    }
    QVERIFY2(seen.startsWith(shown), qPrintable(seen));
    QVERIFY2(heard.isEmpty() ? announced().isEmpty() : announced().startsWith(heard),
             qPrintable(announced()));
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    if (name != QLatin1String("NewPuzzle") && name != QLatin1String("TodaysPuzzle")) {
        QCOMPARE(statement->toPlainText(), typed);  // no key went into the box
    }
}

// Whichever command made it, the boxes hold a puzzle with exactly one filling, the guesses are as they start
// with no marks, and the answer box and assistive technology say what it asks for. New Puzzle makes one, and
// Today's Puzzle gives the day's own; a new puzzle is never the one it replaces.
void TGameTest::newAndTodaysPuzzlesHaveOneFilling_data() {
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("todays");
    QTest::newRow("New Puzzle") << QStringList{"NewPuzzle"} << false;
    QTest::newRow("New Puzzle, the second") << QStringList{"NewPuzzle", "NewPuzzle"} << false;
    QTest::newRow("New Puzzle, the third") << QStringList{"NewPuzzle", "NewPuzzle", "NewPuzzle"} << false;
    QTest::newRow("New Puzzle after Today's Puzzle") << QStringList{"TodaysPuzzle", "NewPuzzle"} << false;
    QTest::newRow("Today's Puzzle") << QStringList{"TodaysPuzzle"} << true;
    QTest::newRow("Today's Puzzle after New Puzzles")
        << QStringList{"NewPuzzle", "NewPuzzle", "TodaysPuzzle"} << true;
    QTest::newRow("Today's Puzzle twice") << QStringList{"TodaysPuzzle", "TodaysPuzzle"} << true;
}

void TGameTest::newAndTodaysPuzzlesHaveOneFilling() {
    QFETCH(QStringList, commands);
    QFETCH(bool, todays);
    const QDate today = QDate::currentDate();
    const quillory::TPuzzleSettings todaysPuzzle =
        quillory::DayPuzzle(today.year(), today.month(), today.day());
    QString before;
    for (const QString& name : commands) {
        // Guesses checked and a switch off, for the command to put back.
        typeGuesses({"six", "4", "banana"});
        QTest::mouseClick(child<QPushButton>("CheckitBtn"), Qt::LeftButton);
        child<QCheckBox>("CheckBox2")->setChecked(false);
        before = shownPuzzle();
        command(qPrintable(name))->trigger();
    }
    QVERIFY(before != shownPuzzle());

    const QString statement = child<QPlainTextEdit>("Memo1")->toPlainText();
    const QString letter1 = child<QLineEdit>("Edit1")->text();
    const QString letter2 = child<QLineEdit>("Edit2")->text();
    const bool isTodays = statement == QString::fromStdString(todaysPuzzle.Sentence) &&
                          letter1 == QString::fromStdString(todaysPuzzle.Letter1Text) &&
                          letter2 == QString::fromStdString(todaysPuzzle.Letter2Text);
    QVERIFY2(
        isTodays == todays,
        qPrintable(QStringLiteral("%1 today's puzzle: %2").arg(isTodays ? "is" : "is not", shownPuzzle())));
    const auto isLetter = [](const QString& letter) {
        return letter.size() == 1 && letter.front() >= QLatin1Char('A') && letter.front() <= QLatin1Char('Z');
    };
    QVERIFY2(isLetter(letter1) && isLetter(letter2) && letter1 != letter2, qPrintable(letter1 + letter2));
    for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
        QVERIFY2(child<QCheckBox>(box)->isChecked(), box);
    }
    for (const char* box : {"Edit3", "Edit4", "Edit5"}) {
        QCOMPARE(child<QLineEdit>(box)->text(), Designed.property(box, QStringLiteral("text")));
        QCOMPARE(shownMark(box), QStringLiteral("no mark"));
        QCOMPARE(shownVerdict(box), QString());
    }
    const QString asked = QStringLiteral("find the counts of %1's, %2's and vowels.").arg(letter1, letter2);
    const QString line = todays ? QString::fromStdString(quillory::DayPuzzleLine(todaysPuzzle, today.year(),
                                                                                 today.month(), today.day()))
                                : QStringLiteral("A new puzzle: ") + asked;
    QVERIFY2(line.endsWith(asked), qPrintable(line));
    QCOMPARE(answer(), line);
    QCOMPARE(announced(), line);

    const QStringList fillings = solvedFillings();
    QVERIFY2(fillings.size() == 1, qPrintable(fillings.join(QLatin1String(" / "))));
}

// Whatever its source draws, New Puzzle makes the puzzle of that seed at the level chosen, or where that is
// the puzzle shown, another; a seed above 2^31 too, where a signed seed would go wrong.
void TGameTest::newPuzzleTakesItsSeedFromTheSource() {
    const std::uint32_t seed = 4000000000;
    qsizetype drawn = 0;
    form->SetRandomSource([&] {
        ++drawn;
        return seed;
    });
    command("NewPuzzle")->trigger();
    QCOMPARE(drawn, 1);
    const quillory::TPuzzleSettings made = quillory::MakePuzzle(quillory::TLevel::Medium, seed);
    QCOMPARE(shownPuzzle(), PuzzleText(made));
    command("NewPuzzle")->trigger();
    QCOMPARE(drawn, 2);
    QVERIFY2(shownPuzzle() != PuzzleText(made), qPrintable(shownPuzzle()));
}

// The level comes from the Difficulty submenu, by the mouse or by its keys; Medium until one is chosen. Every
// New Puzzle makes a puzzle of the level chosen, as MeasureDifficulty grades it, and the next window starts
// with the same choice.
void TGameTest::newPuzzleMakesTheChosenLevel_data() {
    QTest::addColumn<QStringList>("choices");  // a level's command, clicked in the menus, or keys to press
    QTest::addColumn<QString>("chosen");
    QTest::newRow("none chosen") << QStringList{} << "Medium";
    QTest::newRow("Easy, from the menus") << QStringList{"LevelEasy"} << "Easy";
    QTest::newRow("Hard, from the menus") << QStringList{"LevelHard"} << "Hard";
    QTest::newRow("Easy, Alt+G D E") << QStringList{"Alt+G, D, E"} << "Easy";
    QTest::newRow("Hard, F10 D H") << QStringList{"F10, D, H"} << "Hard";
    QTest::newRow("Medium after Hard") << QStringList{"LevelHard", "Alt+G, D, M"} << "Medium";
}

void TGameTest::newPuzzleMakesTheChosenLevel() {
    QFETCH(QStringList, choices);
    QFETCH(QString, chosen);
    for (const QString& choice : choices) {
        if (choice.startsWith(QLatin1String("Level"))) {
            clickInMenus(command(qPrintable(choice)));
        } else {
            pressKeys(QKeySequence(choice));
        }
        QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    }
    // Which level is checked, as the eye and assistive technology find it, and what each New Puzzle made.
    const auto played = [this] {
        QStringList seen;
        for (const char* level : {"LevelEasy", "LevelMedium", "LevelHard"}) {
            QAction* choice = command(level);
            if (choice->isChecked()) {
                seen.append(QString(choice->text()).remove(QLatin1Char('&')) + QStringLiteral(" checked"));
            }
        }
        for (int made = 0; made < 2; ++made) {
            command("NewPuzzle")->trigger();
            seen.append(QString::fromStdString(
                quillory::LevelName(quillory::LevelOf(quillory::MeasureDifficulty(shownSettings())))));
        }
        return seen.join(QStringLiteral(", "));
    };
    const QString expected = QStringLiteral("%1 checked, %1, %1").arg(chosen);
    QCOMPARE(played(), expected);

    delete form;
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(played(), expected);
}

// With no status bar to show them in, each item's status tip shows as its tooltip, where the pointer rests.
void TGameTest::eachMenuItemShowsItsStatusTip() {
    QStringList missing;
    for (QMenu* menu : form->findChild<QMenuBar*>()->findChildren<QMenu*>()) {
        menu->popup(QPoint(0, 0));
        QTRY_VERIFY(menu->isVisible());
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            const QPoint middle = menu->actionGeometry(action).center();
            QHelpEvent rest(QEvent::ToolTip, middle, menu->mapToGlobal(middle));
            QCoreApplication::sendEvent(menu, &rest);
            if (action->statusTip().isEmpty() || QToolTip::text() != action->statusTip()) {
                missing.append(action->text().remove(QLatin1Char('&')) + ": \"" + QToolTip::text() + '"');
            }
            QToolTip::hideText();
        }
        menu->hide();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String("; "))));
}

// Each level is a radio item with its own mnemonic and a status tip, which assistive technology finds
// checked or not.
void TGameTest::theLevelsAreRadioItems() {
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(child<QWidget>("DifficultyMenu"));
    QStringList found;
    for (int k = 0; k < menu->childCount(); ++k) {
        QAccessibleInterface* item = menu->child(k);
        const QAccessible::State state = item->state();
        found.append(QStringLiteral("%1 (%2)%3%4")
                         .arg(item->text(QAccessible::Name), item->text(QAccessible::Accelerator),
                              state.checkable ? QStringLiteral(", checkable") : QString(),
                              state.checked ? QStringLiteral(", checked") : QString()));
    }
    QCOMPARE(found, (QStringList{"Easy (Alt+E), checkable", "Medium (Alt+M), checkable, checked",
                                 "Hard (Alt+H), checkable"}));
    for (const char* level : {"LevelEasy", "LevelMedium", "LevelHard"}) {
        QVERIFY2(!command(level)->statusTip().isEmpty(), level);
        QVERIFY2(command(level)->actionGroup() != nullptr && command(level)->actionGroup()->isExclusive(),
                 level);
    }
}

// Three hints in a row about one box teach in steps: what the statement holds without its number words, then
// with the player's words in, then the word itself, which only that step writes into the box, marked as
// revealed. The first two leave every box and mark as they were. A later check keeps the revealed mark.
void TGameTest::hintsTeachInSteps_data() {
    QTest::addColumn<QStringList>("switchedOff");
    QTest::addColumn<QString>("statement");  // empty: the first statement
    QTest::addColumn<QStringList>("guesses");
    QTest::addColumn<bool>("checkedFirst");
    // After each of three hints and then a check: the answer | the boxes; and what is heard after the hint
    // that fills a box, with every box's mark, and after the check.
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QString>("revealHeard");
    QTest::addColumn<QString>("heard");
    // The first statement's fillings are six L's, five N's and sixteen vowels, and six, seven, seventeen.
    QTest::newRow("the first box, over a check's marks")
        << QStringList{} << QString() << QStringList{"0", "0", "0"} << true
        << QStringList{
               "Without its number words, the statement holds six L's: in \"rectangle\", \"holds\", \"L's\", "
               "\"vowels\" and \"all\". | 0 cross, 0 cross, 0 cross",
               "With your words filled in, it holds six L's, not zero. | 0 cross, 0 cross, 0 cross",
               "Hint: the count of L's is six. | six star, 0 cross, 0 cross",
               "Sorry, Six L's, zero N's, zero vowels Is not a solution | six star, 0 cross, 0 cross"} 
        << "Hint: the count of L's is six. L's: revealed by a hint. N's: this count does not hold. Vowels: this count does not hold."
        << "Sorry, Six L's, zero N's, zero vowels Is not a solution. L's: revealed by a hint. N's: this count does not hold. Vowels: this count does not hold.";
    QTest::newRow("the box after one that holds, which a check then solves")
        << QStringList{} << QString() << QStringList{"six", "banana", "16"} << false
        << QStringList{
               "Without its number words, the statement holds four N's: in \"rectangle\", \"N's\", \"and\" "
               "and \"in\". | six no mark, banana no mark, 16 no mark",
               "With your words filled in, it holds five N's. | six no mark, banana no mark, 16 no mark",
               "Hint: the count of N's is five. | six tick, five star, 16 tick",
               "Six L's, five N's, sixteen vowels is correct!\nSolved in 1 check with 3 hints. | six tick, "
               "five star, 16 tick"} 
        << "Hint: the count of N's is five. L's: this count holds. N's: revealed by a hint. Vowels: this count holds."
        << "Six L's, five N's, sixteen vowels is correct! Solved in 1 check with 3 hints. L's: this count holds. N's: revealed by a hint. Vowels: this count holds.";
    QTest::newRow("the vowels alone")
        << QStringList{"CheckBox1", "CheckBox2"} << "Count: __________ vowels, aaaaaaaaaa"
        << QStringList{"0", "0", "0"} << false
        << QStringList{
               "Without its number words, the statement holds fourteen vowels. | 0 no mark, 0 no mark, 0 no "
               "mark",
               "With your words filled in, it holds sixteen vowels, not zero. | 0 no mark, 0 no mark, 0 no "
               "mark",
               "Hint: the count of vowels is eighteen. | 0 no mark, 0 no mark, eighteen star",
               "Eighteen vowels is correct! | 0 no mark, 0 no mark, eighteen star"} 
        << "Hint: the count of vowels is eighteen. Vowels: revealed by a hint."
        << "Eighteen vowels is correct! Vowels: revealed by a hint.";
}

void TGameTest::hintsTeachInSteps() {
    QFETCH(QStringList, switchedOff);
    QFETCH(QString, statement);
    QFETCH(QStringList, guesses);
    QFETCH(bool, checkedFirst);
    QFETCH(QStringList, seen);
    QFETCH(QString, revealHeard);
    QFETCH(QString, heard);
    for (const QString& name : switchedOff) {
        child<QCheckBox>(qPrintable(name))->setChecked(false);
    }
    if (!statement.isEmpty()) {
        child<QPlainTextEdit>("Memo1")->setPlainText(statement);
    }
    typeGuesses(guesses);
    if (checkedFirst) {
        command("Check")->trigger();
    }
    QStringList shown;
    for (int hint = 0; hint < 3; ++hint) {
        command("Hint")->trigger();
        shown.append(answer() + QStringLiteral(" | ") + shownBoxes());
        QCOMPARE(announced(), hint < 2 ? briefly(answer()) : revealHeard);
    }
    command("Check")->trigger();
    shown.append(answer() + QStringLiteral(" | ") + shownBoxes());
    QCOMPARE(shown, seen);
    QCOMPARE(announced(), heard);
    // The revealed mark's words, in the tooltip and for assistive technology.
    for (const char* box : {"Edit3", "Edit4", "Edit5"}) {
        if (shownMark(box) == QLatin1String("star")) {
            QCOMPARE(shownVerdict(box),
                     QString::fromStdString(quillory::GuessMarkText(quillory::TGuessMark::Revealed)));
        }
    }
}

// The revealed mark is drawn in its box's own text colour, which reads on the box in the light, the dark and
// the high-contrast schemes alike. Run at 100 % and 200 % too by CMake.
void TGameTest::theRevealedMarkReadsInEveryScheme_data() {
    QTest::addColumn<QPalette>("scheme");
    QTest::newRow("light") << QApplication::palette();
    QTest::newRow("dark") << quillory::testing::DarkPalette();
    QTest::newRow("high contrast") << quillory::testing::HighContrastPalette();
}

void TGameTest::theRevealedMarkReadsInEveryScheme() {
    QFETCH(QPalette, scheme);
    QApplication::setPalette(scheme);
    for (int hint = 0; hint < 3; ++hint) {
        command("Hint")->trigger();
    }
    QCOMPARE(shownBoxes(), QStringLiteral("six star, 0 cross, 0 cross"));
}

// A check that holds on the puzzle as it was given says so with how many checks and hints it took; on a
// puzzle that the player has rewritten it says only that the filling holds.
void TGameTest::checkSaysWhenItIsSolved_data() {
    QTest::addColumn<QStringList>("steps");  // as playSteps takes them
    QTest::addColumn<QString>("line");       // the answer after the last step, as filledIn takes it
    QTest::newRow("at the first check")
        << QStringList{"check six 5 Sixteen"}
        << "Six L's, five N's, sixteen vowels is correct!\nSolved in 1 check with no hints.";
    QTest::newRow("after a check that does not hold")
        << QStringList{"check six 4 sixteen", "check six 7 seventeen"}
        << "Six L's, seven N's, seventeen vowels is correct!\nSolved in 2 checks with no hints.";
    QTest::newRow("today's, filled in by hints")
        << QStringList{"TodaysPuzzle", "Hint", "Hint", "Hint", "Hint", "Hint",
                       "Hint",         "Hint", "Hint", "Hint", "Check"}
        << "{filling} is correct!\nSolved No. {no} in 1 check with 9 hints.";
    QTest::newRow("a rewritten letter")
        << QStringList{"letter l", "check six 5 Sixteen"} << "Six l's, five N's, sixteen vowels is correct!";
}

void TGameTest::checkSaysWhenItIsSolved() {
    QFETCH(QStringList, steps);
    QFETCH(QString, line);
    playSteps(steps);
    const QString shown = answer();
    const QString heard = announced();
    QCOMPARE(shown, filledIn(line));
    // Then each box's mark, which hintsTeachInSteps hears whole.
    QVERIFY2(heard.startsWith(briefly(shown) + QLatin1Char(' ')), qPrintable(heard));
}

// Start Over puts back the puzzle being played as it was given, after hints and edits to its statement,
// letters, switches and guesses: the first puzzle, a made one or today's. What the hints revealed goes too.
void TGameTest::startOverRestartsTheGivenPuzzle_data() {
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("the first puzzle") << QStringList{};
    QTest::newRow("a made puzzle") << QStringList{"NewPuzzle"};
    QTest::newRow("today's puzzle") << QStringList{"TodaysPuzzle"};
    QTest::newRow("a made puzzle after today's") << QStringList{"TodaysPuzzle", "NewPuzzle"};
}

void TGameTest::startOverRestartsTheGivenPuzzle() {
    QFETCH(QStringList, commands);
    for (const QString& name : commands) {
        command(qPrintable(name))->trigger();
    }
    const QString given = shownPuzzle();
    for (int hint = 0; hint < 3; ++hint) {
        command("Hint")->trigger();
    }
    const QString revealed = child<QLineEdit>("Edit3")->text();
    QCOMPARE(shownMark("Edit3"), QStringLiteral("star"));
    auto* statement = child<QPlainTextEdit>("Memo1");
    statement->setFocus();
    QTest::keyClicks(statement, QStringLiteral(" More."));
    for (const char* letter : {"Edit1", "Edit2"}) {
        child<QLineEdit>(letter)->setText(QStringLiteral("Q"));
    }
    typeGuesses({"six", "4", "banana"});
    QTest::mouseClick(child<QPushButton>("CheckitBtn"), Qt::LeftButton);
    for (const char* box : {"CheckBox1", "CheckBox3"}) {
        child<QCheckBox>(box)->setChecked(false);
    }
    child<QCheckBox>("CheckBox2")->setChecked(true);
    QVERIFY(shownPuzzle() != given);

    command("StartOver")->trigger();
    QCOMPARE(shownPuzzle(), given);
    QStringList asDesigned;
    for (const char* box : {"Edit3", "Edit4", "Edit5"}) {
        asDesigned.append(Designed.property(box, QStringLiteral("text")) + QStringLiteral(" no mark"));
        QCOMPARE(shownVerdict(box), QString());
    }
    QCOMPARE(shownBoxes(), asDesigned.join(QStringLiteral(", ")));
    QCOMPARE(answer(), QString::fromLatin1(quillory::StartOverLine));
    QCOMPARE(announced(), QString::fromLatin1(quillory::StartOverLine));
    // The word that a hint revealed, typed back in, is the player's own guess now: a check judges it.
    typeGuesses({revealed});
    command("Check")->trigger();
    QVERIFY2(shownMark("Edit3") != QLatin1String("star"), qPrintable(shownBoxes()));
    if (commands.isEmpty()) {
        QCOMPARE(statement->toPlainText(), InitialStatement);
        QCOMPARE(solvedFillings(),
                 (QStringList{"Six L's, five N's, sixteen vowels", "Six L's, seven N's, seventeen vowels"}));
    }
}

// A change to what a check read clears the verdicts, but the star stays on the revealed box for as long as
// its guess reads as the revealed number and its count is switched on, as the next check would show it.
void TGameTest::aRevealedMarkStandsWhileItsBoxReadsAsItsWord_data() {
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("typed");  // at the end of the box's text; empty for a click
    QTest::addColumn<QString>("boxes");
    QTest::newRow("another guess") << "Edit4"
                                   << "5"
                                   << "six star, 05 no mark, 0 no mark";
    QTest::newRow("the vowels' guess") << "Edit5"
                                       << "x"
                                       << "six star, 0 no mark, 0x no mark";
    QTest::newRow("the statement") << "Memo1"
                                   << "x"
                                   << "six star, 0 no mark, 0 no mark";
    QTest::newRow("the second letter") << "Edit2"
                                       << "x"
                                       << "six star, 0 no mark, 0 no mark";
    QTest::newRow("another count's switch") << "CheckBox2"
                                            << ""
                                            << "six star, 0 no mark, 0 no mark";
    QTest::newRow("Solve it!") << "SolveitBtn"
                               << ""
                               << "six star, 0 no mark, 0 no mark";
    QTest::newRow("the revealed box, still its number") << "Edit3"
                                                        << " "
                                                        << "six  star, 0 no mark, 0 no mark";
    QTest::newRow("the revealed box, another guess") << "Edit3"
                                                     << "x"
                                                     << "sixx no mark, 0 no mark, 0 no mark";
    QTest::newRow("the revealed count switched off") << "CheckBox1"
                                                     << ""
                                                     << "six no mark, 0 no mark, 0 no mark";
}

void TGameTest::aRevealedMarkStandsWhileItsBoxReadsAsItsWord() {
    QFETCH(QString, changed);
    QFETCH(QString, typed);
    QFETCH(QString, boxes);
    for (int hint = 0; hint < 3; ++hint) {
        command("Hint")->trigger();
    }
    QCOMPARE(shownBoxes(), QStringLiteral("six star, 0 cross, 0 cross"));
    QWidget* widget = child<QWidget>(qPrintable(changed));
    if (typed.isEmpty()) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    } else {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_End);
        QTest::keyClicks(widget, typed);
    }
    QCOMPARE(shownBoxes(), boxes);
}

// Copy Result puts on the clipboard how the game has gone, and on the next line a link to the puzzle shown,
// with the level chosen and, for today's, its number; nothing of the filling. The answer box says so.
void TGameTest::copyResultSharesTheGameWithoutItsAnswer_data() {
    QTest::addColumn<QStringList>("steps");  // as playSteps takes them
    QTest::addColumn<QString>("result");     // the first line, as filledIn takes it
    QTest::addColumn<QString>("level");      // the link's
    QTest::addColumn<bool>("todays");        // whether the link gives today's number
    QTest::newRow("the first puzzle, unsolved") << QStringList{} << "Quillory (Medium): not solved yet"
                                                << "medium" << false;
    QTest::newRow("the first puzzle, solved, Hard chosen")
        << QStringList{"LevelHard", "check six 4 sixteen", "Hint", "check six 5 sixteen"}
        << "Quillory (Medium): solved in 2 checks with 1 hint"
        << "hard" << false;
    QTest::newRow("today's, solved") << QStringList{"TodaysPuzzle", "Hint", "Hint", "Hint", "Hint", "Hint",
                                                    "Hint",         "Hint", "Hint", "Hint", "Check"}
                                     << "Quillory No. {no}, {date}: solved in 1 check with 9 hints"
                                     << "medium" << true;
    QTest::newRow("today's, its letter rewritten")
        << QStringList{"TodaysPuzzle", "letter Q"} << "Quillory No. {no}, {date}: not solved yet"
        << "medium" << false;
    QTest::newRow("a made one, Easy")
        << QStringList{"LevelEasy", "NewPuzzle"} << "Quillory (Easy): not solved yet"
        << "easy" << false;
}

void TGameTest::copyResultSharesTheGameWithoutItsAnswer() {
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    QFETCH(QString, level);
    QFETCH(bool, todays);
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    playSteps(steps);
    command("CopyResult")->trigger();
    QCOMPARE(answer(), QString::fromLatin1(quillory::ResultCopiedLine));
    QCOMPARE(announced(), briefly(answer()));

    const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(copied.size(), 2);
    QCOMPARE(copied[0], filledIn(result));
    // The link: the page, and the puzzle as the boxes show it.
    const QString page = QStringLiteral(QUILLORY_HOMEPAGE "#");
    QVERIFY2(copied[1].startsWith(page), qPrintable(copied[1]));
    const QMap<QString, QString> fields = FormFields(copied[1].mid(page.size()));
    QCOMPARE(fields.value(QStringLiteral("s")), child<QPlainTextEdit>("Memo1")->toPlainText());
    QCOMPARE(fields.value(QStringLiteral("a")) + fields.value(QStringLiteral("b")),
             child<QLineEdit>("Edit1")->text() + child<QLineEdit>("Edit2")->text());
    QCOMPARE(fields.value(QStringLiteral("on")), QStringLiteral("111"));
    QCOMPARE(fields.value(QStringLiteral("level")), level);
    QCOMPARE(fields.value(QStringLiteral("no")), todays ? filledIn(QStringLiteral("{no}")) : QString());
    // No count of a filling, in words, in the result.
    for (const QString& filling : solvedFillings()) {
        for (const QString& count : filling.split(QStringLiteral(", "))) {
            const QString word = count.section(QLatin1Char(' '), 0, 0);
            QVERIFY2(!copied[0].contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word),
                                                            QRegularExpression::CaseInsensitiveOption)),
                     qPrintable(word + QStringLiteral(" in ") + copied[0]));
        }
    }
}

// The menu bar and each menu, as assistive technology finds them: their names, and each item's name and keys,
// its shortcut or else its mnemonic.
void TGameTest::menusAreNamedForAssistiveTechnology_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    // The menu bar's role says what it is; a name would only repeat it.
    QTest::newRow("the menu bar") << "MenuBar" << QString() << QStringList{"Game (Alt+G)", "Help (Alt+H)"};
    QTest::newRow("Game") << "GameMenu"
                          << "Game"
                          << QStringList{"New Puzzle (Ctrl+N)",
                                         "Today's Puzzle (Ctrl+T)",
                                         "Difficulty (Alt+D)",
                                         "",
                                         "Check My Guesses (F6)",
                                         "Hint (Ctrl+H)",
                                         "Solve It (F5)",
                                         "Start Over (Ctrl+R)",
                                         "",
                                         "Copy Result (Ctrl+Shift+C)",
                                         "",
                                         "Quit (Ctrl+Q)"};
    QTest::newRow("Difficulty") << "DifficultyMenu"
                                << "Difficulty"
                                << QStringList{"Easy (Alt+E)", "Medium (Alt+M)", "Hard (Alt+H)"};
    QTest::newRow("Help") << "HelpMenu"
                          << "Help"
                          << QStringList{"How to Play (F1)", "Keyboard Shortcuts (Alt+K)",
                                         "About Quillory (Alt+A)"};
}

void TGameTest::menusAreNamedForAssistiveTechnology() {
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QWidget* widget = child<QWidget>(qPrintable(menu));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    const auto* asMenu = qobject_cast<QMenu*>(widget);
    QCOMPARE(accessible->role(), asMenu != nullptr ? QAccessible::PopupMenu : QAccessible::MenuBar);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QStringList found;
    for (int k = 0; k < accessible->childCount(); ++k) {
        QAccessibleInterface* item = accessible->child(k);
        const QString keys = item->text(QAccessible::Accelerator);
        found.append(item->text(QAccessible::Name) + (keys.isEmpty() ? QString() : " (" + keys + ")"));
    }
    QCOMPARE(found, items);
}

// How to Play shows the engine's rules, one item each, in a window beside the puzzle, which stays in play.
void TGameTest::howToPlayShowsTheRulesBesideThePuzzle() {
    command("HowToPlay")->trigger();
    auto* dialog = form->findChild<QDialog*>(QStringLiteral("HowToPlayDialog"));
    QVERIFY(dialog != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    QAccessibleInterface* rules = QAccessible::queryAccessibleInterface(dialog->findChild<QLabel*>());
    const QString heard = rules->text(QAccessible::Name);
    for (const std::string& line : quillory::HowToPlayLines()) {
        QVERIFY2(heard.contains(QString::fromStdString(line)), line.c_str());
    }
    QVERIFY2(!heard.contains(QLatin1Char('<')), qPrintable(heard));

    command("NewPuzzle")->trigger();
    QVERIFY(answer().startsWith(QStringLiteral("A new puzzle: ")));
    command("HowToPlay")->trigger();
    QCOMPARE(form->findChildren<QDialog*>().size(), 1);

    auto* close = dialog->findChild<QPushButton*>();
    QVERIFY(close != nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
}

// How to Play gives its text all the height it needs, and shows it whole where the screen holds it, else
// with a scroll bar to reach the rest; the dialog stays on the screen. In the desktop's font and a large one,
// at 150 % here and, by CMake, at 100 %, 125 % and 200 %, and at 200 % on a laptop's screen.
void TGameTest::howToPlayShowsItsTextWhole_data() {
    QTest::addColumn<qreal>("points");  // the desktop's font size, or none for the one it has
    QTest::newRow("the desktop's font") << 0.0;
    QTest::newRow("an 18-point font") << 18.0;
}

void TGameTest::howToPlayShowsItsTextWhole() {
    QFETCH(qreal, points);
    const QFont desktopFont = QApplication::font();
    if (points > 0) {
        QFont large = desktopFont;
        large.setPointSizeF(points);
        QApplication::setFont(large);
    }
    command("HowToPlay")->trigger();
    auto* dialog = form->findChild<QDialog*>(QStringLiteral("HowToPlayDialog"));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* rules = dialog->findChild<QLabel*>(QStringLiteral("Rules"));
    auto* scroller = dialog->findChild<QScrollArea*>();
    const int needed = rules->heightForWidth(rules->width());
    const int shown = scroller->viewport()->height();
    const QString sizes = QStringLiteral("text %1 px high of %2 at %3 px wide, %4 px in view")
                              .arg(needed)
                              .arg(rules->height())
                              .arg(rules->width())
                              .arg(shown);
    QApplication::setFont(desktopFont);
    QVERIFY2(rules->font().pointSizeF() == (points > 0 ? points : desktopFont.pointSizeF()),
             qPrintable(sizes));
    QVERIFY2(needed <= rules->height(), qPrintable(sizes));
    // Scrolled only where the dialog has taken most of the screen's height.
    if (rules->height() > shown) {
        QVERIFY2(scroller->verticalScrollBar()->isVisible(), qPrintable(sizes));
        QVERIFY2(dialog->height() >= dialog->screen()->availableGeometry().height() * 3 / 4,
                 qPrintable(sizes));
    }
    QVERIFY2(rules->width() <= scroller->viewport()->width(), qPrintable(sizes));
    const QRect room = dialog->screen()->availableGeometry();
    const QRect placed = dialog->geometry();
    QVERIFY2(room.contains(placed), qPrintable(QStringLiteral("%1 x %2 at %3, %4 on a screen of %5 x %6")
                                                   .arg(placed.width())
                                                   .arg(placed.height())
                                                   .arg(placed.x())
                                                   .arg(placed.y())
                                                   .arg(room.width())
                                                   .arg(room.height())));
}

// Keyboard Shortcuts lists each command that has keys, by its name, with every key that the platform gave it,
// and the keys that open the menus and press the buttons.
void TGameTest::keyboardShortcutsListsEveryCommandsKeys() {
    command("KeyboardShortcuts")->trigger();
    auto* dialog = form->findChild<QDialog*>(QStringLiteral("KeyboardShortcutsDialog"));
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    const QString heard =
        QAccessible::queryAccessibleInterface(dialog->findChild<QLabel*>())->text(QAccessible::Name);
    QStringList withKeys;
    for (QAction* action : form->findChild<QMenuBar*>()->findChildren<QAction*>()) {
        const QString name = QString(action->text()).remove(QLatin1Char('&'));
        for (const QKeySequence& key : action->shortcuts()) {
            const QString keys = key.toString(QKeySequence::NativeText);
            QVERIFY2(heard.contains(name) && heard.contains(keys), qPrintable(name + ": " + keys));
        }
        if (!action->shortcuts().isEmpty()) {
            withKeys.append(name);
        }
    }
    withKeys.sort();
    QCOMPARE(withKeys, (QStringList{"Check My Guesses", "Copy Result", "Hint", "How to Play", "New Puzzle",
                                    "Quit", "Solve It", "Start Over", "Today's Puzzle"}));
    // And the keys that no command holds, each beside what it does.
    for (const auto& [name, keys] : {std::pair{"Open the menus", "F10"}, std::pair{"Solve it!", "Alt+S"},
                                     std::pair{"Check my guesses", "Alt+C"}}) {
        QVERIFY2(heard.contains(QRegularExpression(QRegularExpression::escape(QLatin1String(name)) +
                                                   QStringLiteral("\\s*") +
                                                   QRegularExpression::escape(QLatin1String(keys)))),
                 qPrintable(heard));
    }
    // And the keys work from there.
    QTRY_VERIFY(dialog->isActiveWindow());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QVERIFY2(answer().contains(QStringLiteral("Six L's, five N's, sixteen vowels")), qPrintable(answer()));
}

// Each dialog's buttons show the style's icon wherever it stands out at 3:1 from their face, and elsewhere
// its shape in a colour that does: in the high-contrast scheme, the style's dark Close icon would vanish on
// black. Run by CMake under a window manager with GNOME's style of dialog buttons, which have icons.
void TGameTest::theDialogsIconsStandOutInEveryScheme_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QPalette>("scheme");
    for (const char* name : {"HowToPlay", "KeyboardShortcuts", "About"}) {
        QTest::addRow("%s, default", name) << name << QApplication::palette();
        QTest::addRow("%s, dark", name) << name << quillory::testing::DarkPalette();
        QTest::addRow("%s, high contrast", name) << name << quillory::testing::HighContrastPalette();
        // Mid-grey buttons, on which the grey icons of some themes vanish.
        QTest::addRow("%s, grey buttons", name) << name << QPalette(QColor(0x8a8a8a));
    }
}

void TGameTest::theDialogsIconsStandOutInEveryScheme() {
    QFETCH(QString, command);
    QFETCH(QPalette, scheme);
    if (QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons) == 0) {
        QSKIP("this platform's dialog buttons have no icons");
    }
    QApplication::setPalette(scheme);
    // Each button: whether its style icon stands out, and whether it shows an icon that does.
    QStringList seen;
    QTimer reader;
    connect(&reader, &QTimer::timeout, this, [&seen] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(window);
            if (dialog == nullptr || !dialog->isVisible()) {
                continue;
            }
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                const QColor face = button->palette().color(QPalette::Button);
                const auto standsOut = [button, &face](const QIcon& icon) {
                    return !icon.isNull() &&
                           quillory::IconStandsOut(
                               icon.pixmap(button->iconSize(), button->devicePixelRatioF()).toImage(), face);
                };
                const QIcon styleIcon = button->style()->standardIcon(
                    button->text().contains(QLatin1String("Close")) ? QStyle::SP_DialogCloseButton
                                                                    : QStyle::SP_DialogOkButton,
                    nullptr, button);
                const auto drawn = [button](const QIcon& icon) {
                    return icon.pixmap(button->iconSize(), button->devicePixelRatioF()).toImage();
                };
                seen.append(QStringLiteral("%1: style icon %2, %3")
                                .arg(button->text().remove(QLatin1Char('&')),
                                     standsOut(styleIcon) ? "stands out" : "vanishes",
                                     button->icon().isNull()                     ? "none shown"
                                     : drawn(button->icon()) == drawn(styleIcon) ? "shown as the style's"
                                     : standsOut(button->icon()) ? "another shown, standing out"
                                                                 : "another shown, vanishing"));
            }
            dialog->reject();
        }
    });
    reader.start(10);
    this->command(qPrintable(command))->trigger();
    QTRY_VERIFY(!seen.isEmpty());
    for (const QString& button : seen) {
        QVERIFY2(button.endsWith(QLatin1String("stands out, shown as the style's")) ||
                     button.endsWith(QLatin1String("vanishes, another shown, standing out")),
                 qPrintable(button));
    }
}

// The buttons' captions show as designed; Alt underlines the letter that presses each, until it is released.
void TGameTest::buttonsUnderlineTheirMnemonicsOnlyWhileAltIsHeld() {
    auto* solve = child<QPushButton>("SolveitBtn");
    QCOMPARE(solve->text(), QStringLiteral("&Solve it!"));
    QCOMPARE(child<QPushButton>("CheckitBtn")->text(), QStringLiteral("&Check my guesses"));
    const auto underlined = [solve] {
        return solve->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, solve) != 0;
    };
    QVERIFY(!underlined());
    QTest::keyPress(solve, Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(underlined());
    QTest::keyRelease(solve, Qt::Key_Alt);
    QVERIFY(!underlined());
}

void TGameTest::aboutGivesTheVersionTheLicenceAndTheWebPage() {
    QString text;
    bool linksOpen = false;
    QString heardOnTab;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr) {
            text = box->text();
            const auto labels = box->findChildren<QLabel*>();
            // In the browser, on a click or on Enter once Tab has reached the link.
            linksOpen = std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
                return label->openExternalLinks() && label->text().contains(QLatin1String("href")) &&
                       label->textInteractionFlags().testFlag(Qt::LinksAccessibleByKeyboard);
            });
            // Tab takes the focus to the link's label, and assistive technology hears the link. The
            // offscreen platform gives a modal box no focus of its own, so the label is told as Tab tells it.
            auto* announcer = box->findChild<TAnnouncer*>();
            for (QLabel* label : labels) {
                if (label->text().contains(QLatin1String("href"))) {
                    QFocusEvent tabbedTo(QEvent::FocusIn, Qt::TabFocusReason);
                    QApplication::sendEvent(label, &tabbedTo);
                }
            }
            heardOnTab = announcer != nullptr ? announcer->Announcement() : QStringLiteral("no announcer");
            box->accept();
        }
    });
    command("About")->trigger();
    QVERIFY2(text.contains(QStringLiteral("Quillory " QUILLORY_VERSION)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("MIT licence")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("<a href=\"" QUILLORY_HOMEPAGE "\">")), qPrintable(text));
    QVERIFY(linksOpen);
    QCOMPARE(heardOnTab, QStringLiteral("Link: " QUILLORY_HOMEPAGE));
}

// Below the menu bar, the design starts on a whole device pixel, where its controls' edges land at the
// design's 150 %. Run at 125 % too by CMake.
void TGameTest::theDesignStaysOnWholeDevicePixels() {
    const QWidget* design = child<QWidget>("Panel1")->parentWidget();
    const qreal top = design->mapTo(form, QPoint(0, 0)).y() * form->devicePixelRatioF();
    QVERIFY2(top > 0 && qFuzzyCompare(top, std::round(top)), qPrintable(QString::number(top)));
}

// At every common scale the menu bar is a whole number of device pixels high, so that the design below it
// starts on one. Run at 125 % and 200 % too by CMake.
void TGameTest::theMenuBarIsAWholeNumberOfDevicePixelsHigh() {
    const auto* bar = form->findChild<QMenuBar*>();
    QVERIFY(bar->isVisible());
    const qreal high = bar->height() * form->devicePixelRatioF();
    QVERIFY2(qFuzzyCompare(high, std::round(high)),
             qPrintable(QStringLiteral("%1 px at %2 makes %3 device pixels")
                            .arg(bar->height())
                            .arg(form->devicePixelRatioF())
                            .arg(high)));
}

QTEST_MAIN(TGameTest)
#include "game_test.moc"
