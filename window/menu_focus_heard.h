// SPDX-License-Identifier: MIT
// While one of the window's menus is open, assistive technology hears the focus move within the menus only,
// and hears each menu's name as the menu opens, before its first command.
// - Going from one menu to the next (F10 then Right, or a click on a menu then Left), Qt gives the keyboard's
//   focus back to the control that had it before the menu bar was used, and tells of that control as focused
//   after the next menu and its first item, though that menu is open: a screen reader would speak the control
//   and leave the player in a menu it says nothing of. Those reports are left out.
// - As a menu opens with its first command chosen (F10, Alt and the menu's letter, Right or Left from the
//   menu beside it), Qt tells of the menu bar's item and of the command as focused at once. A screen reader
//   that finds a newer focus report waiting when it comes to one, as Orca does, passes over the older one
//   unspoken, and the player hears the command without its menu. The command's report follows the menu's
//   after a pause long enough for the menu's to be taken up and its name said first, as a screen reader cuts
//   short what it is saying when the focus moves on; a newer focus report in that time takes its place.
// Every other report goes on to Qt as before.
#pragma once

#include <chrono>

namespace quillory {

// How long a menu's first command waits to be told of as focused after the menu is.
inline constexpr std::chrono::milliseconds CommandAfterItsMenu{400};

// Installs the filter on Qt's accessibility reports; once is enough, more is harmless.
void KeepMenuFocusHeard();

}  // namespace quillory
