// SPDX-License-Identifier: MIT
// What a guess box shows as the window draws it at the box's end: a mark told by its shape, not only by its
// colour: a tick where the count holds, a cross where it does not, a question mark where the guess is no
// number, and a five-pointed star, filled, where a hint revealed the word.
#pragma once

#include <QIcon>

#include "game.h"

class QWidget;

namespace quillory {

// The mark, drawn at any size in the box's own text colour, so that it reads in any palette and at any
// scale; a null icon for None.
[[nodiscard]] QIcon GuessMark(TGuessMark mark, const QWidget* box);

}  // namespace quillory
