// Which puzzle the Game menu's commands make, by their seeds. Today's Puzzle is the puzzle of the local date,
// the same for every player on that day. New Puzzle gives it too, the first time on each day, unless Today's
// Puzzle has given it already that day; after that it draws a seed from its random source, the system's
// random generator unless another is given. Nothing is kept between runs.
#pragma once

#include <QDate>

#include <cstdint>
#include <functional>

class TPuzzleSeeds {
public:
    using TRandomSource = std::function<std::uint32_t()>;

    TPuzzleSeeds();

    // Where the random seeds come from from now on; what has been given today stays known.
    void SetRandomSource(TRandomSource random);

    // The seed of the date's own puzzle.
    [[nodiscard]] static std::uint32_t DaySeed(QDate date);

    // Today's Puzzle: the seed of today's puzzle.
    [[nodiscard]] std::uint32_t Today(QDate today);
    // New Puzzle: today's seed where today's puzzle has not been given yet, else a random one.
    [[nodiscard]] std::uint32_t Next(QDate today);

private:
    TRandomSource Random;
    QDate DayGiven;  // the last date whose own puzzle was given
};
