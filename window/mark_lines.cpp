/*
 * Turns the marks into lines of text by walking the boxes in order. A verdict goes through
 * CountVerdictLines, whose lines are moved into the result, while a revealed word gets its line
 * here. An unmarked box adds nothing.
 */
#include "mark_lines.h"

#include <QString>

#include <cstddef>
#include <utility>

#include "count_names.h"

std::vector<std::string> MarkLines(const quillory::TPuzzleSettings& settings,
                                   const std::array<quillory::TGuessMark, 3>& marks) {
    using quillory::TCountVerdict;
    using quillory::TGuessMark;
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < marks.size(); ++k) {
        // Made anew for each box, so one box's verdict is never carried into the next call, and
        // verdict lines keep their place among revealed ones.
        std::array<TCountVerdict, 3> verdict{};
        switch (marks[k]) {
            case TGuessMark::None:
                continue;
            case TGuessMark::Revealed: {
                QString name = QString::fromStdString(quillory::CountName(settings, k));
                // An empty name has no first character to change.
                if (!name.isEmpty()) {
                    name[0] = name[0].toUpper();
                }
                lines.push_back(name.toStdString() + ": " + quillory::GuessMarkText(marks[k]));
                continue;
            }
            case TGuessMark::Holds:
                verdict[k] = TCountVerdict::Holds;
                break;
            case TGuessMark::DoesNotHold:
                verdict[k] = TCountVerdict::DoesNotHold;
                break;
            case TGuessMark::NotANumber:
                verdict[k] = TCountVerdict::NotANumber;
                break;
        }
        for (std::string& line : quillory::CountVerdictLines(settings, verdict)) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}
