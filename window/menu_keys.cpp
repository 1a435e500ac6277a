// SPDX-License-Identifier: MIT
#include "menu_keys.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>

#include <algorithm>

namespace quillory {
namespace {

// Opens a menu in a window that has been asked to come to the front: at once where it is active already,
// else when it becomes active, as a menu opened in an inactive window would close as the window activates.
class TMenuOnActivation : public QObject {
public:
    // The bar is the parent, so a wait that no activation ends goes away with the bar.
    TMenuOnActivation(QMenuBar& bar, QMenu& menu) : QObject(&bar), Bar(&bar), Menu(&menu) {
        Bar->window()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Bar->window() && event->type() == QEvent::WindowActivate) {
            // The menu may be destroyed during the wait; the QPointer is null then.
            if (Menu != nullptr) {
                OpenWithFirstCommand(*Bar, *Menu);
            }
            // One activation is enough. Deletion is put off because this object's own handler is
            // still running.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMenuBar* Bar;
    QPointer<QMenu> Menu;
};

void OpenInFront(QMenuBar& bar, QMenu& menu) {
    QWidget* window = bar.window();
    if (window->isActiveWindow()) {
        OpenWithFirstCommand(bar, menu);
        return;
    }
    // The filter is in place before the window is asked to activate, so the activation cannot come
    // too early to be seen.
    new TMenuOnActivation(bar, menu);
    window->raise();
    window->activateWindow();
}

}  // namespace

// Activating the bar's item opens the menu, and only then is a command chosen in it. With a
// separator, a disabled command and an enabled one, the third is chosen; where none qualifies, the
// menu opens with no command chosen.
void OpenWithFirstCommand(QMenuBar& bar, QMenu& menu) {
    bar.setActiveAction(menu.menuAction());
    const QList<QAction*> commands = menu.actions();
    const auto first = std::find_if(commands.begin(), commands.end(), [](const QAction* command) {
        return !command->isSeparator() && command->isEnabled() && command->isVisible();
    });
    if (first != commands.end()) {
        menu.setActiveAction(*first);
    }
}

void ReachMenusFrom(QWidget& toolWindow, QMenuBar& bar) {
    QList<QMenu*> menus;
    for (QAction* item : bar.actions()) {
        if (item->menu() != nullptr) {
            menus.append(item->menu());
        }
    }
    // first() below needs a list that is not empty.
    if (menus.isEmpty()) {
        return;
    }
    QMenuBar* menuBar = &bar;
    const auto reach = [&toolWindow, menuBar](const QKeySequence& key, QMenu* menu) {
        // The tool window owns the shortcut, so the key lasts as long as that window.
        auto* shortcut = new QShortcut(key, &toolWindow);
        QObject::connect(shortcut, &QShortcut::activated, menuBar,
                         [menuBar, menu] { OpenInFront(*menuBar, *menu); });
    };
    reach(QKeySequence(Qt::Key_F10), menus.first());
    for (QMenu* menu : menus) {
        // A title such as "&Game" gives Alt+G; one without a marked letter gives an empty sequence
        // and gets no shortcut.
        const QKeySequence letter = QKeySequence::mnemonic(menu->title());
        if (!letter.isEmpty()) {
            reach(letter, menu);
        }
    }
}

}  // namespace quillory
