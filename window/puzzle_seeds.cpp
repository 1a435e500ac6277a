#include "puzzle_seeds.h"

#include <QRandomGenerator>

#include <utility>

#include "puzzle_maker.h"

TPuzzleSeeds::TPuzzleSeeds() : Random([] { return QRandomGenerator::global()->generate(); }) {}

void TPuzzleSeeds::SetRandomSource(TRandomSource random) {
    Random = std::move(random);
}

std::uint32_t TPuzzleSeeds::DaySeed(QDate date) {
    return quillory::DateSeed(date.year(), date.month(), date.day());
}

std::uint32_t TPuzzleSeeds::Today(QDate today) {
    DayGiven = today;
    return DaySeed(today);
}

std::uint32_t TPuzzleSeeds::Next(QDate today) {
    if (DayGiven != today) {
        return Today(today);
    }
    return Random();
}
