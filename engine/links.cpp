// SPDX-License-Identifier: MIT
#include "links.h"

namespace quillory {

// Gives fixed sentences as fresh strings; neither function takes a link, so the caller decides
// which one applies.
std::string UnreadableLinkLine() {
    return "The link's puzzle could not be read, so the first puzzle is shown instead.";
}

std::string LinkDirectionControlsLine() {
    return "The link's texts held direction controls, which were taken out, so that the statement shows as "
           "it "
           "is counted.";
}

}  // namespace quillory
