// SPDX-License-Identifier: MIT
// What assistive technology is told of the window, where Qt's defaults mislead or add noise:
// - the window is a window (a frame to AT-SPI) whose children are the menu bar and the designed form's own,
//   the Puzzle panel and the caption, with none of the scroll area's unnamed layers between;
// - the Puzzle panel is a panel, whose parent is the window;
// - a text box's scroll bars, which it never shows, are not there at all.
#pragma once

class QAbstractScrollArea;

namespace quillory {

// Installs the accessible interfaces for those objects; once is enough, more is harmless.
void InstallAccessibleRoles();

// Leaves out of the accessible tree the scroll bars of a box whose scroll bars are always off.
void LeaveOutHiddenScrollBars(QAbstractScrollArea& box);

}  // namespace quillory
