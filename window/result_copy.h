// SPDX-License-Identifier: MIT
// Copy Result: what the clipboard takes to share a game, the engine's result, which gives nothing of the
// answer away, with a link to the puzzle shown at the level chosen for New Puzzle.
#pragma once

#include <QString>

#include "game.h"

[[nodiscard]] QString ResultText(const quillory::TGame& game, const quillory::TPuzzleSettings& shown,
                                 quillory::TLevel chosen);
