// SPDX-License-Identifier: MIT
// Colours that read: WCAG 2's relative luminance and contrast ratio, and the colours that the window picks
// from the palette so that they read in any colour scheme: the window's own, the caption's blue, and the
// frames and focus rings of its controls, and the instructions' text. Pure functions of their arguments.
#pragma once

#include <QColor>

namespace quillory {

// WCAG's least contrast for text of ordinary size.
inline constexpr double ReadableContrast = 4.5;
// WCAG's least contrast for what shows a control, its frame or its focus, against what lies next to it.
inline constexpr double VisibleContrast = 3.0;
// The least contrast between the window and its boxes' fill below which the boxes' fill no longer stands
// off the window at all; the default light scheme's grey button face stands 1.14:1 off its white boxes.
inline constexpr double BoxFillContrast = 1.1;

// The caption's blue, kept wherever it reads.
inline const QColor CaptionBlue{0, 0, 255};

// WCAG 2's relative luminance of an sRGB colour, from 0 (black) to 1 (white).
[[nodiscard]] double RelativeLuminance(const QColor& colour);

// WCAG 2's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
[[nodiscard]] double ContrastRatio(const QColor& one, const QColor& other);

// The window's colour: the palette's button face, as the design has it, unless that is nearly the boxes'
// fill, then whichever of the button face and the palette's window colour stands further off it.
[[nodiscard]] QColor WindowColour(const QColor& button, const QColor& window, const QColor& base);

// The caption's blue where it reads on the background, else the theme's link colour where that reads, else
// the caption's blue mixed towards white or black, whichever stands out more, until it reads.
[[nodiscard]] QColor ReadableBlue(const QColor& background, const QColor& link);

// A frame's colour: the text colour mixed towards the window's as far as it goes while it stands out at
// VisibleContrast from both the window and the box's fill.
[[nodiscard]] QColor OutlineColour(const QColor& text, const QColor& window, const QColor& base);

// A text colour that reads on the background: the scheme's own where it does, else that colour mixed towards
// white or black, whichever stands out more, until it reads.
[[nodiscard]] QColor ReadableText(const QColor& text, const QColor& background);

// A focus ring's colour: the palette's highlight darkened by a quarter, as Qt's own styles draw their rings,
// where that stands out at VisibleContrast from the window, from the fill that the ring lies on and from the
// control's frame without the focus, so that the focus shows in its colour and not only in its width; else
// that colour mixed towards white or black, whichever stands out more from the window, until it does; else
// mixed the other way until it does; else whichever of white and black stands out more from the least of
// the three, where no colour stands out from all of them.
[[nodiscard]] QColor FocusColour(const QColor& highlight, const QColor& window, const QColor& base,
                                 const QColor& frame);

}  // namespace quillory
