// Which puzzle the Game menu's commands give. Today's Puzzle gives the day's puzzle of the local date, the
// same for every player on that day. New Puzzle gives it too, the first time on each day, unless Today's
// Puzzle has given it already that day (or the boxes hold it already, which the form tells); after that it
// makes a puzzle from a seed that it draws from its random source, the system's random generator unless
// another is given. Nothing is kept between runs.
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

    // Today's Puzzle: today's puzzle is given.
    void GiveToday(QDate today);
    // New Puzzle: whether it gives today's puzzle, which it does where that has not been given yet.
    [[nodiscard]] bool NextIsToday(QDate today);
    // New Puzzle after today's: a seed from the random source.
    [[nodiscard]] std::uint32_t RandomSeed();

private:
    TRandomSource Random;
    QDate DayGiven;  // the last date whose own puzzle was given
};
