// The window's menu bar, as the desktop's small games have it: Game (New Puzzle, Today's Puzzle, Hint, Start
// Over, Quit) and Help (How to Play, About Quillory). It holds the commands only; the window connects each
// action to what it does. Every menu and command has a mnemonic, F10 opens the Game menu, and the usual
// commands have the platform's standard shortcut, or the common one where the platform binds none.
#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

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
    QAction* Hint;
    QAction* StartOver;
    QAction* Quit;

    QMenu* Help;
    QAction* HowToPlay;
    QAction* About;

private:
    [[nodiscard]] int OnWholeDevicePixels(int height) const;
};
