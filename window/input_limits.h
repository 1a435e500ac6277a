// The longest texts that the window's boxes take. Qt lays out a box's whole text again at every repaint,
// the cursor's blink included, so a box with megabytes in it keeps the window busy: a 100 KB guess held it
// for seconds, a 1 MB statement made each keystroke take a quarter of a second. Within these limits a paste
// is shown within a second, a keystroke after it within 100 ms, and the idle window stays idle (measured by
// tests/window/form1_bench.cpp, pasteIntoABox). They count UTF-16 code units, as Qt's own lengths do. The
// engine itself takes any length.
#pragma once

namespace quillory {

// Each one-line box: the letters and the guesses. Qt's own default.
inline constexpr int LongestLineText = 32767;

// The statement: 256 Ki characters, far more than any statement a person types or means to paste.
inline constexpr int LongestStatement = 262144;

}  // namespace quillory
