// SPDX-License-Identifier: MIT
// While one of the window's menus is open, assistive technology hears the focus move within the menus only.
// Going from one menu to the next (F10 then Right, or a click on a menu then Left), Qt gives the keyboard's
// focus back to the control that had it before the menu bar was used, and tells of that control as focused
// after the next menu and its first item, though that menu is open: a screen reader would speak the
// control and leave the player in a menu it says nothing of. Those reports are left out; every other report
// goes on to Qt as before.
#pragma once

namespace quillory {

// Installs the filter on Qt's accessibility reports; once is enough, more is harmless.
void KeepMenuFocusHeard();

}  // namespace quillory
