// What both front ends, the window and the page, show besides the commands' answer lines, so that each says
// it alike:
// - the longest text each box takes, and the line that says a paste or typing was cut to it;
// - the line that says a link's puzzle could not be read, and the first puzzle is shown instead;
// - the words of each count's verdict;
// - the brief form of an answer that assistive technology announces.
//
// The limits count characters, as the cut line says: Unicode code points, so that an emoji is one, as is a
// lone surrogate, which each front end passes on as U+FFFD; not the UTF-16 code units of Qt's lengths and
// the browser's, which count an emoji twice. A box lays out its whole text again at every repaint, the
// cursor's blink included, so a long text keeps the window busy: a 1 MB statement made each keystroke take
// a quarter of a second and kept a tenth of a processor busy while idle, and a 32767-character line tripled
// the idle window's processor time. At these limits a paste is shown within a tenth of a second, a
// keystroke after it within 25 ms, and the idle window with the focus in the full box uses no more than
// with a short text (tests/window/form1_bench.cpp, pasteIntoABox). The commands themselves take any length.
//
// Each count is named by its letter as its box holds it, or as the vowels: "L's", "N's", "vowels". A guess
// box is named by its count, and each judged count's verdict is said by that name, so that a listener hears
// which count holds.
//
// BriefAnnouncement makes each non-empty line a sentence of its own, ending in a full stop unless it ends in
// ".", "!" or "?", and joins them with spaces; a line that ends in commas and spaces, as the phrase of a
// filling without the vowels does, loses them first. It keeps whole sentences while the announcement stays
// within LongestAnnouncement characters (code points); a first sentence longer than that is cut to it and
// ends in an ellipsis. When anything is left out it adds "The rest is in the answer box."
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "commands.h"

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

// Said where a puzzle passed in a link, such as the page's address, is not one that the front end wrote.
[[nodiscard]] std::string UnreadableLinkLine();

// "This count holds", "This count does not hold", "Not a number from 0 to 99", or empty for NotTested.
[[nodiscard]] std::string VerdictText(TCountVerdict verdict);

// The count's name: the letter box's text and "'s" for the first (0) and second (1), "vowels" for the third.
[[nodiscard]] std::string CountName(const TPuzzleSettings& settings, std::size_t count);

// Such as "Guess for the count of L's".
[[nodiscard]] std::string GuessBoxName(const TPuzzleSettings& settings, std::size_t count);

// One line for each judged count, in order, such as "L's: this count holds"; none for a count NotTested.
[[nodiscard]] std::vector<std::string> CountVerdictLines(const TPuzzleSettings& settings,
                                                         const std::array<TCountVerdict, 3>& verdicts);

// Some fifteen seconds of speech.
inline constexpr std::size_t LongestAnnouncement = 250;

[[nodiscard]] std::string BriefAnnouncement(const std::vector<std::string>& lines);

}  // namespace quillory
