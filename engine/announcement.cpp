// SPDX-License-Identifier: MIT
#include "announcement.h"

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

}  // namespace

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
