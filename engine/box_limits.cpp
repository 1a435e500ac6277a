// SPDX-License-Identifier: MIT
#include "box_limits.h"

namespace quillory {

std::int32_t LongestText(TInputBox box) {
    switch (box) {
        case TInputBox::Statement:
        case TInputBox::Instructions:
        case TInputBox::Answers:
            return LongestStatement;
        case TInputBox::Letter1:
        case TInputBox::Letter2:
        case TInputBox::Guess1:
        case TInputBox::Guess2:
        case TInputBox::Guess3:
            break;
    }
    return LongestLineText;
}

std::string TextCutLine(TInputBox box) {
    std::string name;
    switch (box) {
        case TInputBox::Statement:
            name = "The statement";
            break;
        case TInputBox::Letter1:
            name = "The first tested letter's box";
            break;
        case TInputBox::Letter2:
            name = "The second tested letter's box";
            break;
        case TInputBox::Guess1:
            name = "The guess box for the first letter";
            break;
        case TInputBox::Guess2:
            name = "The guess box for the second letter";
            break;
        case TInputBox::Guess3:
            name = "The guess box for the vowels";
            break;
        case TInputBox::Instructions:
            name = "The instructions box";
            break;
        case TInputBox::Answers:
            name = "The answer box";
            break;
    }
    return name + " holds at most " + std::to_string(LongestText(box)) +
           " characters; the rest was left out.";
}

}  // namespace quillory
