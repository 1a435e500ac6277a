// SPDX-License-Identifier: MIT
#include "box_limits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace quillory {
namespace {

// Goes through the input boxes and compares both the limit LongestText gives and the sentence
// TextCutLine shows when a text is cut. The statement, instructions and answer boxes hold 65536
// characters, the letter and guess boxes 4096.
TEST(BoxLimits, NameEachBoxAndItsLimitWhenATextIsCut) {
    struct Case {
        TInputBox box;
        std::int32_t longest;
        std::string line;
    };
    const Case cases[] = {
        {TInputBox::Statement, 65536, "The statement holds at most 65536 characters; the rest was left out."},
        {TInputBox::Letter1, 4096,
         "The first tested letter's box holds at most 4096 characters; the rest was left out."},
        {TInputBox::Letter2, 4096,
         "The second tested letter's box holds at most 4096 characters; the rest was left out."},
        {TInputBox::Guess1, 4096,
         "The guess box for the first letter holds at most 4096 characters; the rest was left out."},
        {TInputBox::Guess2, 4096,
         "The guess box for the second letter holds at most 4096 characters; the rest was left out."},
        {TInputBox::Guess3, 4096,
         "The guess box for the vowels holds at most 4096 characters; the rest was left out."},
        {TInputBox::Instructions, 65536,
         "The instructions box holds at most 65536 characters; the rest was left out."},
        {TInputBox::Answers, 65536, "The answer box holds at most 65536 characters; the rest was left out."},
    };
    // The number stands in the table twice, as a value and inside the sentence, so a changed limit
    // must be changed in both; the sentence also tells which box failed.
    for (const auto& [box, longest, line] : cases) {
        EXPECT_EQ(TextCutLine(box), line);
        EXPECT_EQ(LongestText(box), longest) << line;
    }
}

}  // namespace
}  // namespace quillory
