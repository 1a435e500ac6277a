// SPDX-License-Identifier: MIT
#include "game_menu.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

#include <cmath>

#include "level_choice.h"
#include "menu_focus_heard.h"
#include "menu_keys.h"

namespace {

// The platform's keys for a standard command, or the common key where it binds none. Qt's own key scheme,
// which the offscreen platform and desktops without a theme of their own get, is Windows': it binds Ctrl+N
// and F1 but no key to Quit.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey command, const QKeySequence& common) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    if (keys.isEmpty()) {
        keys.append(common);
    }
    return keys;
}

// A menu named for assistive technology by its title, without the mnemonic's ampersand.
QMenu* AddMenu(QMenuBar& bar, const QString& title, const QString& name) {
    QMenu* menu = bar.addMenu(title);
    menu->setObjectName(name);
    menu->setAccessibleName(QString(title).remove(QLatin1Char('&')));
    return menu;
}

// A command with the desktop theme's icon for it: the first of the names that the theme has, the standard
// name last, where a game's own name comes first.
QAction* AddCommand(QMenu& menu, const QString& text, const QString& name, const QStringList& iconNames,
                    const QString& statusTip) {
    QAction* command = menu.addAction(text);
    command->setObjectName(name);
    for (const QString& iconName : iconNames) {
        if (QIcon::hasThemeIcon(iconName)) {
            command->setIcon(QIcon::fromTheme(iconName));
            break;
        }
    }
    command->setStatusTip(statusTip);
    return command;
}

}  // namespace

TGameMenu::TGameMenu(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("MenuBar"));

    Game = AddMenu(*this, QStringLiteral("&Game"), QStringLiteral("GameMenu"));
    NewPuzzle = AddCommand(*Game, QStringLiteral("&New Puzzle"), QStringLiteral("NewPuzzle"),
                           {QStringLiteral("document-new")},
                           QStringLiteral("Write a new statement with two new letters"));
    NewPuzzle->setShortcuts(StandardKeys(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)));
    TodaysPuzzle = AddCommand(*Game, QStringLiteral("&Today's Puzzle"), QStringLiteral("TodaysPuzzle"),
                              {QStringLiteral("go-jump-today"), QStringLiteral("x-office-calendar")},
                              QStringLiteral("The puzzle that every player gets today"));
    // Ctrl+T and Ctrl+R: no text box of Qt's takes either, and no desktop binds them for itself.
    TodaysPuzzle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    Difficulty = Game->addMenu(QStringLiteral("&Difficulty"));
    Difficulty->setObjectName(QStringLiteral("DifficultyMenu"));
    Difficulty->setAccessibleName(QStringLiteral("Difficulty"));
    Difficulty->menuAction()->setObjectName(QStringLiteral("Difficulty"));
    Difficulty->menuAction()->setStatusTip(QStringLiteral("The level of the puzzles that New Puzzle makes"));
    Level = new TLevelChoice(*Difficulty);
    Game->addSeparator();
    // Function keys for Check and Solve: no text box takes them, and no desktop binds F5 or F6 for itself.
    // Ctrl+K, by contrast, deletes to the end of the line in Qt's text boxes on X11.
    Check = AddCommand(*Game, QStringLiteral("&Check My Guesses"), QStringLiteral("Check"),
                       {QStringLiteral("games-endturn"), QStringLiteral("tools-check-spelling")},
                       QStringLiteral("Mark each guess with whether its count holds"));
    Check->setShortcut(QKeySequence(Qt::Key_F6));
    // Ctrl+H, not the bare H of KDE's games: a bare letter would go to the text box that has the focus.
    Hint = AddCommand(*Game, QStringLiteral("&Hint"), QStringLiteral("Hint"),
                      {QStringLiteral("games-hint"), QStringLiteral("dialog-information")},
                      QStringLiteral("Write one count of a filling into its guess box"));
    Hint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    Solve = AddCommand(*Game, QStringLiteral("&Solve It"), QStringLiteral("Solve"),
                       {QStringLiteral("games-solve"), QStringLiteral("system-run")},
                       QStringLiteral("List every filling of the statement"));
    Solve->setShortcut(QKeySequence(Qt::Key_F5));
    StartOver =
        AddCommand(*Game, QStringLiteral("Start &Over"), QStringLiteral("StartOver"),
                   {QStringLiteral("document-revert")},
                   QStringLiteral("Put back the puzzle being played as it was given, the guesses cleared"));
    StartOver->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    Game->addSeparator();
    // Ctrl+C copies the text that a box has selected; with Shift, no desktop and no text box takes it.
    CopyResult = AddCommand(*Game, QStringLiteral("Copy &Result"), QStringLiteral("CopyResult"),
                            {QStringLiteral("edit-copy")},
                            QStringLiteral("Copy how the game has gone, and a link to the puzzle, to share"));
    CopyResult->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    Game->addSeparator();
    Quit = AddCommand(*Game, QStringLiteral("&Quit"), QStringLiteral("Quit"),
                      {QStringLiteral("application-exit")}, QStringLiteral("Close the game"));
    Quit->setShortcuts(StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));

    Help = AddMenu(*this, QStringLiteral("&Help"), QStringLiteral("HelpMenu"));
    HowToPlay = AddCommand(*Help, QStringLiteral("How to &Play"), QStringLiteral("HowToPlay"),
                           {QStringLiteral("help-contents")}, QStringLiteral("The rules of the puzzle"));
    HowToPlay->setShortcuts(StandardKeys(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    KeyboardShortcuts = AddCommand(
        *Help, QStringLiteral("&Keyboard Shortcuts"), QStringLiteral("KeyboardShortcuts"),
        {QStringLiteral("preferences-desktop-keyboard-shortcuts"), QStringLiteral("input-keyboard")},
        QStringLiteral("Every command's keys"));
    About = AddCommand(*Help, QStringLiteral("&About Quillory"), QStringLiteral("About"),
                       {QStringLiteral("help-about")},
                       QStringLiteral("The version, the licence and the web page"));

    // The window has no status bar, whose row the design needs on a small screen: each item's status tip
    // shows as its tooltip in the menu instead.
    for (QMenu* menu : findChildren<QMenu*>()) {
        menu->setToolTipsVisible(true);
        for (QAction* action : menu->actions()) {
            action->setToolTip(action->statusTip());
        }
    }

    // F10 opens the first menu, as in GNOME's and KDE's programs; Qt binds it to nothing.
    OpenMenus = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(OpenMenus, &QShortcut::activated, this, [this] { quillory::OpenWithFirstCommand(*this, *Game); });
    quillory::KeepMenuFocusHeard();
}

QList<QAction*> TGameMenu::Commands() const {
    QList<QAction*> commands;
    for (const QMenu* menu : {Game, Help}) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                commands.append(action);
            }
        }
    }
    return commands;
}

QSize TGameMenu::sizeHint() const {
    const QSize hint = QMenuBar::sizeHint();
    return {hint.width(), OnWholeDevicePixels(hint.height())};
}

QSize TGameMenu::minimumSizeHint() const {
    const QSize hint = QMenuBar::minimumSizeHint();
    return {hint.width(), OnWholeDevicePixels(hint.height())};
}

int TGameMenu::heightForWidth(int width) const {
    return OnWholeDevicePixels(QMenuBar::heightForWidth(width));
}

int TGameMenu::OnWholeDevicePixels(int height) const {
    // Each common scale (1.25, 1.5, 1.75, 2) makes a whole number of device pixels within 3 more pixels.
    const qreal scale = devicePixelRatioF();
    for (int grown = height; grown <= height + 3; ++grown) {
        const qreal devicePixels = grown * scale;
        if (std::abs(devicePixels - std::round(devicePixels)) < 1e-6) {
            return grown;
        }
    }
    return height;
}
