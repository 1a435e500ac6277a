// SPDX-License-Identifier: MIT
#include "how_to_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quillory {
namespace {

// Checks the instructions in two passes over the same lines. The first looks for each listed
// phrase as a case-sensitive substring, so the text around a phrase may change, but the phrase
// itself has to stay whole within one line. The second holds every line to a form: a closing full
// stop and a limited length.
TEST(HowToPlay, SaysWhatAPlayerDoesAndEveryRuleInShortSentences) {
    const std::vector<std::string> lines = HowToPlayLines();
    // Each rule, by the words that carry it; the limits as the engine has them.
    const char* const rules[] = {
        "a number, such as 7, or a number word, such as seven, into each guess box",
        "counts its letter, or the vowels, in the whole statement, number words included",
        "make the statement true once written into it in words are a filling",
        "The vowels are A, E, I, O and U.",
        "for the letters A to Z only",
        "Only the first character of a letter box",
        "The counts go up to 20.",
        "Check my guesses marks each count: a tick where it holds, a cross where it does not.",
        "A question mark marks a guess that is no number from 0 to 99.",
        "Hint tells, step by step, how one count stands, then writes it in, marked as revealed.",
        "Solve it! lists every filling",
        "A new puzzle writes another statement, at the level you choose: Easy, Medium or Hard.",
        "Every player gets the same puzzle from Today's puzzle on the same day.",
        "Today's puzzle is numbered",
        "Monday's is Easy, Tuesday to Friday's Medium, the weekend's Hard",
        "Start over puts back the puzzle being played as it was given",
        "result can be shared with its link; it gives no answer away",
    };
    // A count of 0 means a rule was dropped or reworded, and 2 that it is told twice; both fail.
    for (const char* rule : rules) {
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [rule](const std::string& line) { return line.find(rule) != std::string::npos; }),
            1)
            << "one line says: " << rule;
    }
    // An empty list would pass this loop unseen, but the phrase counts above fail on it. The size
    // is in bytes, so 100 passes, 101 fails, and a multi-byte character uses up more than one.
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.ends_with('.')) << line;
        EXPECT_LE(line.size(), 100U) << line;
    }
}

}  // namespace
}  // namespace quillory
