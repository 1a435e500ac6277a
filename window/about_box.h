// SPDX-License-Identifier: MIT
// About Quillory: the program's name and version, what it is, its licence and its web page, as a link that
// opens in the browser.
#pragma once

#include <QString>

class QWidget;

namespace quillory {

// The box's text, in Qt's rich text.
[[nodiscard]] QString AboutText();

// Shows the box over the window until it is closed.
void ShowAbout(QWidget* parent);

}  // namespace quillory
