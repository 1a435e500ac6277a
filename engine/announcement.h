// SPDX-License-Identifier: MIT
// Announcement: the brief form of an answer that assistive technology hears, from the window and the page
// alike.
//
// BriefAnnouncement makes each non-empty line a sentence of its own, ending in a full stop unless it ends in
// ".", "!" or "?", and joins them with spaces; a line that ends in commas and spaces, as the phrase of a
// filling without the vowels does, loses them first. It keeps whole sentences while the announcement stays
// within LongestAnnouncement characters (code points); a first sentence longer than that is cut to it and
// ends in an ellipsis. When anything is left out it adds "The rest is in the answer box."
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quillory {

// Some fifteen seconds of speech.
inline constexpr std::size_t LongestAnnouncement = 250;

[[nodiscard]] std::string BriefAnnouncement(const std::vector<std::string>& lines);

}  // namespace quillory
