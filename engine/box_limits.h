// SPDX-License-Identifier: MIT
// Box limits: the longest text each box of the window and the page takes, and the line that says a paste or
// typing was cut to it, so that both front ends say it alike.
//
// The limits count characters, as the cut line says: Unicode code points, so that an emoji is one, as is a
// lone surrogate, which each front end passes on as U+FFFD; not the UTF-16 code units of Qt's lengths and
// the browser's, which count an emoji twice. A box lays out its whole text again at every repaint, the
// cursor's blink included, so a long text keeps the window busy: a 1 MB statement made each keystroke take
// a quarter of a second and kept a tenth of a processor busy while idle, and a 32767-character line tripled
// the idle window's processor time. At these limits a paste is shown within a tenth of a second, a
// keystroke after it within 25 ms, and the idle window with the focus in the full box uses no more than
// with a short text (tests/window/form1_bench.cpp, pasteIntoABox). The commands themselves take any length.
#pragma once

#include <cstdint>
#include <string>

namespace quillory {

// The boxes that take text: the statement, the two tested letters, the three guesses, and the instructions
// and the answers, which the commands do not read but the player may edit all the same.
enum class TInputBox { Statement, Letter1, Letter2, Guess1, Guess2, Guess3, Instructions, Answers };

// Each multi-line box, the statement among them: 64 Ki characters, some ten thousand words, far more than
// any statement a person types or means to paste, and than any list of answers.
inline constexpr std::int32_t LongestStatement = 65536;
// Each one-line box: the letters and the guesses, which need a few dozen characters at most.
inline constexpr std::int32_t LongestLineText = 4096;

[[nodiscard]] std::int32_t LongestText(TInputBox box);

// Such as "The statement holds at most 65536 characters; the rest was left out."
[[nodiscard]] std::string TextCutLine(TInputBox box);

}  // namespace quillory
