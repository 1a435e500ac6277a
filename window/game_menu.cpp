#include "game_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

#include <cmath>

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

QAction* AddCommand(QMenu& menu, const QString& text, const QString& name) {
    QAction* command = menu.addAction(text);
    command->setObjectName(name);
    return command;
}

}  // namespace

TGameMenu::TGameMenu(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("MenuBar"));

    Game = AddMenu(*this, QStringLiteral("&Game"), QStringLiteral("GameMenu"));
    NewPuzzle = AddCommand(*Game, QStringLiteral("&New Puzzle"), QStringLiteral("NewPuzzle"));
    NewPuzzle->setShortcuts(StandardKeys(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)));
    TodaysPuzzle = AddCommand(*Game, QStringLiteral("&Today's Puzzle"), QStringLiteral("TodaysPuzzle"));
    // Ctrl+H, not the bare H of KDE's games: a bare letter would go to the text box that has the focus.
    Hint = AddCommand(*Game, QStringLiteral("&Hint"), QStringLiteral("Hint"));
    Hint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    StartOver = AddCommand(*Game, QStringLiteral("&Start Over"), QStringLiteral("StartOver"));
    Game->addSeparator();
    Quit = AddCommand(*Game, QStringLiteral("&Quit"), QStringLiteral("Quit"));
    Quit->setShortcuts(StandardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));

    Help = AddMenu(*this, QStringLiteral("&Help"), QStringLiteral("HelpMenu"));
    HowToPlay = AddCommand(*Help, QStringLiteral("How to &Play"), QStringLiteral("HowToPlay"));
    HowToPlay->setShortcuts(StandardKeys(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    About = AddCommand(*Help, QStringLiteral("&About Quillory"), QStringLiteral("About"));

    // F10 opens the first menu, as in GNOME's and KDE's programs; Qt binds it to nothing.
    auto* openMenus = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenus, &QShortcut::activated, this, [this] { setActiveAction(Game->menuAction()); });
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
