// The longest texts that the window's boxes take. Qt lays out a box's whole text again at every repaint,
// the cursor's blink included, so a long text keeps the window busy: a 1 MB statement made each keystroke
// take a quarter of a second and kept a tenth of a processor busy while idle, and a 32767-character line
// tripled the idle window's processor time. At these limits a paste is shown within a tenth of a second, a
// keystroke after it within 25 ms, and the idle window with the focus in the full box uses no more than
// with a short text (tests/window/form1_bench.cpp, pasteIntoABox). They count UTF-16 code units, as Qt's
// own lengths do. The engine itself takes any length.
#pragma once

namespace quillory {

// Each one-line box: the letters and the guesses, which need a few dozen characters at most.
inline constexpr int LongestLineText = 4096;

// The statement: 64 Ki characters, some ten thousand words, far more than any statement a person types or
// means to paste.
inline constexpr int LongestStatement = 65536;

}  // namespace quillory
