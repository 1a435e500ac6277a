// SPDX-License-Identifier: MIT
// The level that New Puzzle makes: Easy, Medium or Hard, one of three radio commands in the Game menu's
// Difficulty submenu, Medium until the player chooses another. The choice is kept in the user's settings
// and comes back in the next run; a setting that names no level reads as Medium.
#pragma once

#include <QObject>

#include <array>

#include "puzzle_maker.h"

class QAction;
class QActionGroup;
class QMenu;

class TLevelChoice : public QObject {
    Q_OBJECT

public:
    // Adds the three commands to `menu`, the saved level checked.
    explicit TLevelChoice(QMenu& menu);

    [[nodiscard]] quillory::TLevel Chosen() const;

    // Easy, Medium and Hard, in the menu's order.
    std::array<QAction*, 3> Choices{};

private:
    QActionGroup* Group;
};
