// SPDX-License-Identifier: MIT
// The window's menu bar, as the desktop's small games have it: Game (New Puzzle, Today's Puzzle, Difficulty,
// Check My Guesses, Hint, Solve It, Start Over, Copy Result, Quit) and Help (How to Play, Keyboard Shortcuts,
// About Quillory). It holds the commands only; the window connects each action to what it does. Every menu
// and command has a mnemonic, a status tip and the desktop theme's icon for it, F10 opens the Game menu with
// its first command chosen, and the usual commands have the platform's standard shortcut, or the common one
// where the platform binds none.
#pragma once

#include <QMenuBar>

class QAction;
class QMenu;
class QShortcut;
class TLevelChoice;

class TGameMenu : public QMenuBar {
    Q_OBJECT

public:
    explicit TGameMenu(QWidget* parent = nullptr);

    // A whole number of device pixels high, where the scale allows it within a few pixels, so that the design
    // below keeps its place on the device pixels, where its controls' edges land at its 150 %.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

    QMenu* Game;
    QAction* NewPuzzle;
    QAction* TodaysPuzzle;
    QMenu* Difficulty;
    TLevelChoice* Level;  // the Difficulty submenu's Easy, Medium and Hard
    QAction* Check;
    QAction* Hint;
    QAction* Solve;
    QAction* StartOver;
    QAction* CopyResult;
    QAction* Quit;

    QMenu* Help;
    QAction* HowToPlay;
    QAction* KeyboardShortcuts;
    QAction* About;

    QShortcut* OpenMenus;  // F10

    // Every command of both menus, in their order: what the keyboard shortcuts list shows, and what a window
    // of the game takes on so that the shortcuts work there too.
    [[nodiscard]] QList<QAction*> Commands() const;

private:
    [[nodiscard]] int OnWholeDevicePixels(int height) const;
};
