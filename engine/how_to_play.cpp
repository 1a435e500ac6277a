// SPDX-License-Identifier: MIT
#include "how_to_play.h"

#include "commands.h"

namespace quillory {

std::vector<std::string> HowToPlayLines() {
    return {
        "Type a number, such as 7, or a number word, such as seven, into each guess box.",
        "Each counts its letter, or the vowels, in the whole statement, number words included.",
        "Three counts that make the statement true once written into it in words are a filling.",
        "The vowels are A, E, I, O and U.",
        "Upper and lower case count alike for the letters A to Z only.",
        "Only the first character of a letter box is the letter it tests.",
        "The counts go up to " + std::to_string(MaxCount) + ".",
        "Check my guesses marks each count: a tick where it holds, a cross where it does not.",
        "A question mark marks a guess that is no number from 0 to " + std::to_string(LargestGuess) + ".",
        "Hint tells, step by step, how one count stands, then writes it in, marked as revealed.",
        "Solve it! lists every filling.",
        "A new puzzle writes another statement, at the level you choose: Easy, Medium or Hard.",
        "Every player gets the same puzzle from Today's puzzle on the same day.",
        "Today's puzzle is numbered: Monday's is Easy, Tuesday to Friday's Medium, the weekend's Hard.",
        "Start over puts back the puzzle being played as it was given, with the guesses cleared.",
        "A solved puzzle's result can be shared with its link; it gives no answer away.",
    };
}

}  // namespace quillory
