#include "front_ends.h"

#include <string_view>

namespace quillory {
namespace {

constexpr bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// Code points, as UTF-8 counts them: every byte but a continuation byte starts one.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += IsContinuationByte(byte) ? 0 : 1;
    }
    return count;
}

// The first `characters` code points of text.
std::string_view FirstCharacters(std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        if (!IsContinuationByte(text[at]) && seen++ == characters) {
            break;
        }
    }
    return text.substr(0, at);
}

enum class Case { Upper, Lower };

// The text with its first letter, where it is one of a-z or A-Z, in the given case.
std::string WithInitial(std::string text, Case wanted) {
    if (!text.empty()) {
        char& first = text.front();
        if (wanted == Case::Upper && first >= 'a' && first <= 'z') {
            first = static_cast<char>(first - 'a' + 'A');
        } else if (wanted == Case::Lower && first >= 'A' && first <= 'Z') {
            first = static_cast<char>(first - 'A' + 'a');
        }
    }
    return text;
}

}  // namespace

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

std::string UnreadableLinkLine() {
    return "The link's puzzle could not be read, so the first puzzle is shown instead.";
}

std::string VerdictText(TCountVerdict verdict) {
    switch (verdict) {
        case TCountVerdict::Holds:
            return "This count holds";
        case TCountVerdict::DoesNotHold:
            return "This count does not hold";
        case TCountVerdict::NotANumber:
            return "Not a number from 0 to " + std::to_string(LargestGuess);
        case TCountVerdict::NotTested:
            break;
    }
    return {};
}

std::string CountName(const TPuzzleSettings& settings, std::size_t count) {
    switch (count) {
        case FirstLetter:
            return settings.Letter1Text + "'s";
        case SecondLetter:
            return settings.Letter2Text + "'s";
        default:
            return "vowels";
    }
}

std::string GuessBoxName(const TPuzzleSettings& settings, std::size_t count) {
    return "Guess for the count of " + CountName(settings, count);
}

std::vector<std::string> CountVerdictLines(const TPuzzleSettings& settings,
                                           const std::array<TCountVerdict, 3>& verdicts) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < verdicts.size(); ++k) {
        std::string verdict = VerdictText(verdicts[k]);
        if (verdict.empty()) {
            continue;
        }
        // The name begins the sentence; the verdict, written to stand alone, goes on after the colon.
        lines.push_back(WithInitial(CountName(settings, k), Case::Upper) + ": " +
                        WithInitial(verdict, Case::Lower));
    }
    return lines;
}

std::string BriefAnnouncement(const std::vector<std::string>& lines) {
    constexpr std::string_view Ellipsis = "\u2026";
    std::string announcement;
    std::size_t characters = 0;
    bool leftOut = false;
    for (const std::string& line : lines) {
        if (line.empty()) {
            continue;
        }
        std::string sentence = line;
        sentence.erase(sentence.find_last_not_of(", ") + 1);
        if (sentence.empty()) {
            continue;
        }
        if (!sentence.ends_with('.') && !sentence.ends_with('!') && !sentence.ends_with('?')) {
            sentence += '.';
        }
        const std::size_t length = CharacterCount(sentence) + (announcement.empty() ? 0 : 1);
        if (characters + length > LongestAnnouncement) {
            if (announcement.empty()) {
                announcement.append(FirstCharacters(sentence, LongestAnnouncement - 1)).append(Ellipsis);
            }
            leftOut = true;
            break;
        }
        announcement.append(announcement.empty() ? "" : " ").append(sentence);
        characters += length;
    }
    if (leftOut) {
        announcement += " The rest is in the answer box.";
    }
    return announcement;
}

}  // namespace quillory
