/*
 * Holds the instructions to a list of phrases, each of which must turn up in exactly one line, and
 * to a form: every line ends in a full stop and has at most 100 bytes.
 */
#include "how_to_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quillory {
namespace {

TEST(HowToPlay, SaysEveryRuleInShortSentences) {
    const std::vector<std::string> lines = HowToPlayLines();
    // Each rule, by the words that carry it; the limits as the engine has them.
    const char* const rules[] = {
        "so that the statement is true",
        "counts its letter, or the vowels, in the whole statement, number words included",
        "Such three numbers are a filling.",
        "The vowels are A, E, I, O and U.",
        "for the letters A to Z only",
        "Only the first character of a letter box",
        "The counts go up to 20.",
        "as a numeral, such as 7, or as a number word, such as seven",
        "a tick marks each count that holds",
        "a cross each count that does not",
        "A question mark marks a guess that is no number from 0 to 99.",
    };
    for (const char* rule : rules) {
        // Counting the lines, rather than searching for one, makes a repeated rule fail as a
        // missing one does. A phrase broken across two lines counts as 0.
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [rule](const std::string& line) { return line.find(rule) != std::string::npos; }),
            1)
            << "one line says: " << rule;
    }
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.ends_with('.')) << line;
        // size() counts bytes, so in UTF-8 a character outside ASCII uses up more than one of the
        // 100.
        EXPECT_LE(line.size(), 100U) << line;
    }
}

}  // namespace
}  // namespace quillory
