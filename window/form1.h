// SPDX-License-Identifier: MIT
// The program's one window: the statement, the tested letters and their switches, the guesses and the
// answers. Its layout lives in form1.ui; the handlers only turn control values into engine calls and back.
// A plain widget whose layout puts the menu bar above the scrolled design, which is all of QMainWindow that
// the game uses: it has no toolbars, docks or status bar for a main window's layout to hold.
#pragma once

#include <QMargins>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "box_limits.h"
#include "commands.h"
#include "game.h"

class TAnnouncer;
class TGameMenu;
class THowToPlayDialog;
class TShortcutsDialog;
class TScreenFollower;
class TMarkOverlay;
class QLineEdit;
class QScrollArea;

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    using TRandomSource = std::function<std::uint32_t()>;

    // Where New Puzzle draws its seeds from: the system's random generator until another source is set.
    void SetRandomSource(TRandomSource random);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StaticText1Click();
    // Keeps the statement's wrapping in step with its text.
    void Memo1Change();
    void SolveitBtnClick();
    void CheckitBtnClick();
    // The Game menu's commands, and the Help menu's.
    void NewPuzzleClick();
    void TodaysPuzzleClick();
    void HintClick();
    void StartOverClick();
    void CopyResultClick();
    void HowToPlayClick();
    void KeyboardShortcutsClick();
    void AboutClick();
    // Names each guess box by its count, such as "Guess for the count of L's", after the letter's box.
    void NameGuessBoxes();
    // Scrolls the design so that the control shows whole, or its middle where it is larger than the view.
    void BringIntoView(QWidget* control);

    // Makes the lines the answer box's whole text, and says the announced lines, briefly, to assistive
    // technology.
    void ShowAnswer(const std::vector<std::string>& lines, const std::vector<std::string>& announced);
    // Says in the answer box that the box took only as much of a paste or typing as it holds.
    void ShowTextCut(quillory::TInputBox box);
    // Marks each guess box with what it shows, in the box, its tooltip and its accessible description; a
    // count not tested shows no mark.
    void ShowMarks(const std::array<quillory::TGuessMark, 3>& marks);
    // The window takes the palette's button-face colour, and the caption a blue that reads on it.
    void FollowPalette();
    // Opens wholly on the screen: the design's size where it fits with the window's frame, centred, else
    // maximised, with scroll bars to reach the rest.
    void PlaceOnScreen();
    [[nodiscard]] quillory::TPuzzleSettings ReadSettings() const;
    // The statement as typed: only the document's paragraph separators become line breaks.
    [[nodiscard]] QString TypedStatement() const;
    // Makes the game the one played: its puzzle into the boxes and the switches, the guesses as they start
    // and no marks, and shows and announces the line.
    void Play(const quillory::TGame& game, const std::string& line);
    // The three guesses as typed.
    [[nodiscard]] std::array<std::string, 3> Guesses() const;
    // Edit3, Edit4 and Edit5: the guesses for the first letter, the second letter and the vowels.
    [[nodiscard]] std::array<QLineEdit*, 3> GuessBoxes() const;

    std::unique_ptr<Ui::TForm1> ui;
    QScrollArea* Scroller;  // holds the designed form, at its designed size, in the middle of the window
    QWidget* Design;        // the form as designed in form1.ui
    TAnnouncer* Announcer = nullptr;  // says each answer to assistive technology
    bool PlacedOnScreen = false;
    TScreenFollower* ScreenFollower;  // places the window again when its screen changes
    QMargins PlacementFrame;          // the window manager's frame that the last placement allowed for
    TGameMenu* Menu;
    THowToPlayDialog* HowToPlay = nullptr;  // made when first asked for
    TShortcutsDialog* Shortcuts = nullptr;  // made when first asked for
    TRandomSource Random;
    // What the form holds as designed in form1.ui: the guesses that each puzzle starts with.
    std::array<QString, 3> DesignedGuesses;
    // The game being played: the designed puzzle's, until a command gives another.
    quillory::TGame Game;
    quillory::TWordTable WordTable;
    quillory::TWordCountRec SentenceTally;
    std::array<TMarkOverlay*, 3> GuessMarks{};  // over Edit3, Edit4 and Edit5, from the first mark on
};
