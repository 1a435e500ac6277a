// SPDX-License-Identifier: MIT
// The keys that open the window's menus, as the desktop's programs have them: F10 opens the first menu, and
// Alt with a menu's underlined letter opens that menu, each with its first command chosen, so that a screen
// reader says the menu and the command at once. The same keys work from a window of the game beside the
// main one (How to Play, Keyboard Shortcuts): the main window comes to the front with the menu open.
#pragma once

class QMenu;
class QMenuBar;
class QWidget;

namespace quillory {

// Opens the menu of the bar with its first command chosen, as Alt and the menu's letter do.
void OpenWithFirstCommand(QMenuBar& bar, QMenu& menu);

// Gives the tool window F10 and every menu's Alt+letter of the bar, which open the menu in the bar's window
// once that window is active.
void ReachMenusFrom(QWidget& toolWindow, QMenuBar& bar);

}  // namespace quillory
