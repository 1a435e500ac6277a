#include "how_to_play.h"

#include "commands.h"

namespace quillory {

std::vector<std::string> HowToPlayLines() {
    return {
        "Write a number word in each blank so that the statement is true.",
        "Each number counts its letter, or the vowels, in the whole statement, number words included.",
        "Such three numbers are a filling.",
        "The vowels are A, E, I, O and U.",
        "Upper and lower case count alike for the letters A to Z only.",
        "Only the first character of a letter box is the letter it tests.",
        "The counts go up to " + std::to_string(MaxCount) + ".",
        "Type a guess as a numeral, such as 7, or as a number word, such as seven.",
        "After a check, a tick marks each count that holds, and a cross each count that does not.",
        "A question mark marks a guess that is no number from 0 to " + std::to_string(LargestGuess) + ".",
    };
}

}  // namespace quillory
