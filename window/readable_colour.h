// Colours that read: WCAG 2's relative luminance and contrast ratio, and the caption's blue chosen so that it
// reads on any background. Pure functions of their arguments.
#pragma once

#include <QColor>

namespace quillory {

// WCAG's least contrast for text of ordinary size.
inline constexpr double ReadableContrast = 4.5;

// The caption's blue, kept wherever it reads.
inline const QColor CaptionBlue{0, 0, 255};

// WCAG 2's relative luminance of an sRGB colour, from 0 (black) to 1 (white).
[[nodiscard]] double RelativeLuminance(const QColor& colour);

// WCAG 2's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
[[nodiscard]] double ContrastRatio(const QColor& one, const QColor& other);

// The caption's blue where it reads on the background, else the theme's link colour where that reads, else
// the caption's blue mixed towards white or black, whichever stands out more, until it reads.
[[nodiscard]] QColor ReadableBlue(const QColor& background, const QColor& link);

}  // namespace quillory
