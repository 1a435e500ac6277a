// SPDX-License-Identifier: MIT
// Links: the lines a front end shows about a puzzle passed in a link, such as the page's address.
//
// UnreadableLinkLine is said where the link's puzzle is not one that the front end wrote, and the first
// puzzle is shown instead. LinkDirectionControlsLine is said where the link's texts held bidirectional
// controls (U+202A to U+202E, U+2066 to U+2069), which the front end takes out: they would show the
// statement in an order other than the one its characters are counted in.
#pragma once

#include <string>

namespace quillory {

[[nodiscard]] std::string UnreadableLinkLine();

[[nodiscard]] std::string LinkDirectionControlsLine();

}  // namespace quillory
