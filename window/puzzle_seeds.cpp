#include "puzzle_seeds.h"

#include <QRandomGenerator>

#include <utility>

TPuzzleSeeds::TPuzzleSeeds() : Random([] { return QRandomGenerator::global()->generate(); }) {}

void TPuzzleSeeds::SetRandomSource(TRandomSource random) {
    Random = std::move(random);
}

void TPuzzleSeeds::GiveToday(QDate today) {
    DayGiven = today;
}

bool TPuzzleSeeds::NextIsToday(QDate today) {
    if (DayGiven == today) {
        return false;
    }
    GiveToday(today);
    return true;
}

std::uint32_t TPuzzleSeeds::RandomSeed() {
    return Random();
}
