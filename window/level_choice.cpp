// SPDX-License-Identifier: MIT
#include "level_choice.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include <algorithm>
#include <cstddef>

#include "game.h"

namespace {

// Where the choice is kept: the program's own settings file, under the name the page's links give a level.
QSettings UserSettings() {
    return QSettings(QStringLiteral("Quillory"), QStringLiteral("Quillory"));
}
const QString LevelKey = QStringLiteral("game/level");

// The lower-cased name is what gets stored, and the constructor hands it to LevelFromName
// unchanged, so that function has to accept this form.
QString SavedName(quillory::TLevel level) {
    return QString::fromStdString(quillory::LevelName(level)).toLower();
}

struct TChoiceText {
    const char* Text;
    const char* StatusTip;
};
// Matched by position with quillory::Levels and Choices: a row moved here alone would make a
// command save another level than the one it names.
constexpr std::array<TChoiceText, 3> ChoiceTexts{{
    {"&Easy", "New puzzles that settle after a recount or two"},
    {"&Medium", "New puzzles that take a few rounds of recounting"},
    {"&Hard", "New puzzles that recounting alone never settles"},
}};

}  // namespace

TLevelChoice::TLevelChoice(QMenu& menu) : QObject(&menu), Group(new QActionGroup(this)) {
    Group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    const quillory::TLevel saved =
        quillory::LevelFromName(UserSettings().value(LevelKey).toString().toStdString());
    for (std::size_t k = 0; k < Choices.size(); ++k) {
        const quillory::TLevel level = quillory::Levels[k];
        QAction* choice = menu.addAction(QString::fromLatin1(ChoiceTexts[k].Text));
        choice->setObjectName(QStringLiteral("Level") + QString::fromStdString(quillory::LevelName(level)));
        choice->setStatusTip(QString::fromLatin1(ChoiceTexts[k].StatusTip));
        choice->setCheckable(true);
        // setChecked emits toggled, not triggered, so restoring the saved level writes nothing
        // back to the settings.
        choice->setChecked(level == saved);
        Group->addAction(choice);
        // The level is captured by value because the loop's variable is gone by the time the
        // player chooses.
        connect(choice, &QAction::triggered, this,
                [level] { UserSettings().setValue(LevelKey, SavedName(level)); });
        Choices[k] = choice;
    }
}

quillory::TLevel TLevelChoice::Chosen() const {
    // The group is exclusive and starts with one checked, so one always is.
    const auto checked = std::find(Choices.begin(), Choices.end(), Group->checkedAction());
    // The checked command's position picks the level: with the third one checked, the index is 2.
    // A search without a match would give 3, which at() tests against the bound.
    return quillory::Levels.at(static_cast<std::size_t>(checked - Choices.begin()));
}
