// SPDX-License-Identifier: MIT
// Icons that show in any colour scheme: a dialog's buttons keep the style's icons where an icon stands out
// from the button's face, else they show its shape in the button's text colour. A style draws its standard
// icons, such as Close's, in one set of colours whatever the palette, and a dark one vanishes on a black
// button.
#pragma once

#include <QColor>
#include <QImage>

class QWidget;

namespace quillory {

// Whether at least a quarter of the icon's opaque pixels (alpha of a half or more) stand VisibleContrast off
// the face, as an outline or a fill that draws its shape does; an icon with no opaque pixel does not.
[[nodiscard]] bool IconStandsOut(const QImage& icon, const QColor& face);

// Keeps each button of the dialog to icons that stand out from its face, now and whenever the palette
// changes, putting the style's icon back where a later palette shows it.
void KeepIconsReadable(QWidget& dialog);

}  // namespace quillory
