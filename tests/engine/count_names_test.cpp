// SPDX-License-Identifier: MIT
#include "count_names.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace quillory {
namespace {

TEST(CountNames, WordEachVerdict) {
    EXPECT_EQ(VerdictText(TCountVerdict::Holds), "This count holds");
    EXPECT_EQ(VerdictText(TCountVerdict::DoesNotHold), "This count does not hold");
    EXPECT_EQ(VerdictText(TCountVerdict::NotANumber), "Not a number from 0 to 99");
    EXPECT_EQ(VerdictText(TCountVerdict::NotTested), "");
}

TEST(CountNames, NameEachCountByItsLetterAndSayItsVerdict) {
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

}  // namespace
}  // namespace quillory
