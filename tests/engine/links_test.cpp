// SPDX-License-Identifier: MIT
#include "links.h"

#include <gtest/gtest.h>

#include <string>

namespace quillory {
namespace {

// Each line a link's puzzle may bring.
TEST(Links, SayWhatBecameOfALinksPuzzle) {
    // Holds the function rather than its text, so a line is built when its case runs. A function
    // fits here if it takes no arguments and returns a std::string by value.
    struct Case {
        std::string (*line)();
        std::string expected;
    };
    const Case cases[] = {
        {UnreadableLinkLine, "The link's puzzle could not be read, so the first puzzle is shown instead."},
        {LinkDirectionControlsLine,
         "The link's texts held direction controls, which were taken out, so that the statement shows as it "
         "is counted."},
    };
    for (const auto& [line, expected] : cases) {
        // The whole text is compared, so any change of wording has to be made here too.
        EXPECT_EQ(line(), expected);
    }
}

}  // namespace
}  // namespace quillory
