// SPDX-License-Identifier: MIT
#include "announcement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillory {
namespace {

// Runs BriefAnnouncement over a table of answer lines and compares the one text it returns with
// the text expected. Blank lines vanish, a line without closing punctuation gets a full stop, and
// a space joins the sentences. A text over 250 characters is cut after the last whole sentence
// that fits or, where the first sentence alone is too long, after 249 characters and an ellipsis;
// a closing remark then follows.
struct AnnouncementCase {
    std::vector<std::string> lines;
    std::string announced;
};

TEST(Announcement, AnnounceEachLineAsASentenceAndBriefly) {
    const std::string solved = "Six L's, five N's, sixteen vowels";
    const std::string fifteen = "Five N's, fifteen vowels";  // 24 characters, 25 as a sentence
    std::vector<std::string> twentyOneFillings;
    for (int k = 0; k < 21; ++k) {
        // A blank line goes before each phrase, as in SolvePuzzle's answers, so 21 fillings make
        // 42 lines.
        twentyOneFillings.insert(twentyOneFillings.end(), {"", fifteen});
    }
    // Ten sentences and their nine spaces make 259 characters; nine make 233.
    std::string nine = fifteen + ".";
    for (int k = 1; k < 9; ++k) {
        nine += " " + fifteen + ".";
    }
    // 249 letters and the ellipsis; an accented letter is one character, though two bytes.
    const std::string longPhrase = "Six " + std::string(300, 'L') + "'s, five N's";
    const std::string longAccented = std::string(200, 'x') + std::string(100, ' ') + "\xc3\xa9\xc3\xa9";
    // The limit counts characters and leaves out the closing remark: 248 x's, one accented letter
    // and the full stop make exactly 250 and stay whole, though they take 251 bytes.
    const AnnouncementCase cases[] = {
        {{"", solved, "", "Six L's, seven N's, seventeen vowels"},
         solved + ". Six L's, seven N's, seventeen vowels."},
        {{"Six L's, five N's, sixteen vowels is correct!"}, "Six L's, five N's, sixteen vowels is correct!"},
        {{"Sorry, Six L's, four N's, sixteen vowels Is not a solution", "This count holds"},
         "Sorry, Six L's, four N's, sixteen vowels Is not a solution. This count holds."},
        {{"The statement holds at most 65536 characters; the rest was left out."},
         "The statement holds at most 65536 characters; the rest was left out."},
        {{"Really?"}, "Really?"},
        // A filling without the vowels ends its phrase in a comma and a space, which no sentence keeps.
        {{"", "Six L's, four N's, "}, "Six L's, four N's."},
        {{"Sorry, Six L's,  Is not a solution", ", "}, "Sorry, Six L's,  Is not a solution."},
        {{"No solution"}, "No solution."},
        {twentyOneFillings, nine + " The rest is in the answer box."},
        {{longPhrase}, "Six " + std::string(245, 'L') + "\u2026 The rest is in the answer box."},
        {{std::string(249, 'x') + "\xc3\xa9\xc3\xa9"},
         std::string(249, 'x') + "\u2026 The rest is in the answer box."},
        {{std::string(248, 'x') + "\xc3\xa9"}, std::string(248, 'x') + "\xc3\xa9."},
        {{longAccented.substr(0, 248) + "\xc3\xa9\xc3\xa9"},
         longAccented.substr(0, 248) + "\xc3\xa9\u2026 The rest is in the answer box."},
        {{"", "", ""}, ""},
        {{}, ""},
    };
    for (const auto& [lines, announced] : cases) {
        // back() must not be called on the empty list, which is the last case.
        EXPECT_EQ(BriefAnnouncement(lines), announced) << (lines.empty() ? "" : lines.back().substr(0, 60));
    }
}

}  // namespace
}  // namespace quillory
