#include "front_ends.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillory {
namespace {

TEST(FrontEnds, NameEachBoxAndItsLimitWhenATextIsCut) {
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
    for (const auto& [box, longest, line] : cases) {
        EXPECT_EQ(TextCutLine(box), line);
        EXPECT_EQ(LongestText(box), longest) << line;
    }
}

TEST(FrontEnds, SayALinksPuzzleCouldNotBeRead) {
    EXPECT_EQ(UnreadableLinkLine(),
              "The link's puzzle could not be read, so the first puzzle is shown instead.");
}

TEST(FrontEnds, WordEachVerdict) {
    EXPECT_EQ(VerdictText(TCountVerdict::Holds), "This count holds");
    EXPECT_EQ(VerdictText(TCountVerdict::DoesNotHold), "This count does not hold");
    EXPECT_EQ(VerdictText(TCountVerdict::NotANumber), "Not a number from 0 to 99");
    EXPECT_EQ(VerdictText(TCountVerdict::NotTested), "");
}

TEST(FrontEnds, NameEachCountByItsLetterAndSayItsVerdict) {
    using enum TCountVerdict;
    struct Case {
        TPuzzleSettings settings;
        std::array<TCountVerdict, 3> verdicts;
        std::array<std::string, 3> boxNames;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{"", "L", "N"},
         {Holds, DoesNotHold, Holds},
         {"Guess for the count of L's", "Guess for the count of N's", "Guess for the count of vowels"},
         {"L's: this count holds", "N's: this count does not hold", "Vowels: this count holds"}},
        // A count left out is not said; a box's whole text names its count, as the phrase shows it.
        {{"", "t", "Sx"},
         {NotTested, NotANumber, DoesNotHold},
         {"Guess for the count of t's", "Guess for the count of Sx's", "Guess for the count of vowels"},
         {"Sx's: not a number from 0 to 99", "Vowels: this count does not hold"}},
        {{"", "", "Ã©"},
         {Holds, Holds, NotTested},
         {"Guess for the count of 's", "Guess for the count of Ã©'s", "Guess for the count of vowels"},
         {"'s: this count holds", "Ã©'s: this count holds"}},
        {{"", "L", "N"},
         {NotTested, NotTested, NotTested},
         {"Guess for the count of L's", "Guess for the count of N's", "Guess for the count of vowels"},
         {}},
    };
    for (const auto& [settings, verdicts, boxNames, lines] : cases) {
        for (std::size_t k = 0; k < boxNames.size(); ++k) {
            EXPECT_EQ(GuessBoxName(settings, k), boxNames[k]);
        }
        EXPECT_EQ(CountVerdictLines(settings, verdicts), lines) << settings.Letter1Text;
    }
}

struct AnnouncementCase {
    std::vector<std::string> lines;
    std::string announced;
};

TEST(FrontEnds, AnnounceEachLineAsASentenceAndBriefly) {
    const std::string solved = "Six L's, five N's, sixteen vowels";
    const std::string fifteen = "Five N's, fifteen vowels";  // 24 characters, 25 as a sentence
    std::vector<std::string> twentyOneFillings;
    for (int k = 0; k < 21; ++k) {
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
        EXPECT_EQ(BriefAnnouncement(lines), announced) << (lines.empty() ? "" : lines.back().substr(0, 60));
    }
}

}  // namespace
}  // namespace quillory
