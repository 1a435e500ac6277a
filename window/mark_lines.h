// What assistive technology hears of the guess boxes' marks after a check, as the eye sees them all at once:
// one line for each box that shows a mark, in the boxes' order, a verdict as CountVerdictLines words it
// ("N's: this count does not hold") and a revealed word by the count's name and GuessMarkText
// ("L's: revealed").
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game.h"

[[nodiscard]] std::vector<std::string> MarkLines(const quillory::TPuzzleSettings& settings,
                                                 const std::array<quillory::TGuessMark, 3>& marks);
