// SPDX-License-Identifier: MIT
#include "game.h"

#include <algorithm>
#include <limits>

#include "count_names.h"
#include "hint.h"

namespace quillory {
namespace {

bool SamePuzzle(const TPuzzleSettings& one, const TPuzzleSettings& other) {
    return one.Sentence == other.Sentence && one.Letter1Text == other.Letter1Text &&
           one.Letter2Text == other.Letter2Text && SwitchedOn(one) == SwitchedOn(other);
}

bool NothingSwitchedOn(const TPuzzleSettings& settings) {
    const std::array<bool, 3> switchedOn = SwitchedOn(settings);
    return std::none_of(switchedOn.begin(), switchedOn.end(), [](bool on) { return on; });
}

bool EveryCountHolds(const TPuzzleSettings& settings, const std::array<TCountVerdict, 3>& verdicts) {
    const std::array<bool, 3> switchedOn = SwitchedOn(settings);
    for (std::size_t k = 0; k < verdicts.size(); ++k) {
        if (switchedOn[k] && verdicts[k] != TCountVerdict::Holds) {
            return false;
        }
    }
    return true;
}

// The last day whose date DayNumber takes: 31 December of the largest 32-bit year.
std::int64_t LastDayNumber() {
    return DayNumber(std::numeric_limits<std::int32_t>::max(), 12, 31);
}

// Whether the game is a day's puzzle from No. 1 on: the days before the first have no number to show.
bool Numbered(const TGame& game) {
    return game.Origin == TPuzzleOrigin::Day && game.DayNumber >= 1;
}

// The date of a day number from 1 to LastDayNumber(), found through DayNumber, which alone holds the
// calendar.
TDate DateOfDayNumber(std::int64_t number) {
    constexpr std::int64_t LargestYear = std::numeric_limits<std::int32_t>::max();
    // 146097 days in 400 years; the estimate is near, and the loops put it right.
    std::int64_t year = std::clamp<std::int64_t>(2026 + (number - 1) * 400 / 146097, 2026, LargestYear);
    const auto firstOfYear = [](std::int64_t y) { return DayNumber(static_cast<std::int32_t>(y), 1, 1); };
    while (year < LargestYear && firstOfYear(year + 1) <= number) {
        ++year;
    }
    while (firstOfYear(year) > number) {
        --year;
    }
    const auto y = static_cast<std::int32_t>(year);
    std::int32_t month = 12;
    while (DayNumber(y, month, 1) > number) {
        --month;
    }
    return {y, month, static_cast<std::int32_t>(number - DayNumber(y, month, 1) + 1)};
}

// "3 checks with 1 hint", "1 check with no hints"
// "3 checks", "1 hint", "no hints".
std::string Counted(std::int32_t count, const std::string& what) {
    return (count == 0 ? std::string("no") : std::to_string(count)) + " " + what + (count == 1 ? "" : "s");
}

// What a solve took: "3 checks with 1 hint", "1 check with no hints".
std::string SolvedIn(const TGame& game) {
    return Counted(game.SolvedChecks, "check") + " with " + Counted(game.SolvedHints, "hint");
}

// How far an unsolved game has gone: "not solved yet", "not solved yet, 2 checks and no hints so far".
std::string NotSolvedYet(const TGame& game) {
    if (game.Checks == 0 && game.Hints == 0) {
        return "not solved yet";
    }
    return "not solved yet, " + Counted(game.Checks, "check") + " and " + Counted(game.Hints, "hint") +
           " so far";
}

// A count in words, as the answers spell them, in digits beyond what IntToWords spells.
std::string CountWord(std::int32_t count) {
    const std::string word = IntToWords(count);
    return word.empty() ? std::to_string(count) : word;
}

// "two Z's", "one Z", "no vowels": a count with its count's name, the letter box's text as typed.
std::string CountedName(const TPuzzleSettings& settings, std::size_t box, std::int32_t count) {
    if (count == 0) {
        return "no " + CountName(settings, box);
    }
    if (count == 1) {
        return "one " + (box == FirstLetter    ? settings.Letter1Text
                         : box == SecondLetter ? settings.Letter2Text
                                               : std::string("vowel"));
    }
    return CountWord(count) + " " + CountName(settings, box);
}

bool IsWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes of UTF-8 beyond ASCII belong to the word, so that a letter such as "é" stays in it.
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte >= 0x80;
}

// The statement's words that hold the box's letter, each once, in the order they first appear. A word is a
// run of letters, with apostrophes inside it, as in "Z's".
std::vector<std::string> WordsHoldingLetter(const TPuzzleSettings& settings, std::size_t box) {
    std::vector<std::string> words;
    const std::string_view text = settings.Sentence;
    std::size_t at = 0;
    while (at < text.size()) {
        if (!IsWordByte(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && (IsWordByte(text[end]) || (text[end] == '\'' && end + 1 < text.size() &&
                                                               IsWordByte(text[end + 1])))) {
            ++end;
        }
        TWordCountRec word{{}, std::string(text.substr(at, end - at))};
        CountLetters(settings, word);
        if (word.Counts[box] > 0 && std::find(words.begin(), words.end(), word.Text) == words.end()) {
            words.push_back(word.Text);
        }
        at = end;
    }
    return words;
}

// "in "puzzle"", "in "puzzle" and "Z's"", "in "a", "b" and "c"".
std::string InWords(const std::vector<std::string>& words) {
    std::string text = "in ";
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (k > 0) {
            text += k + 1 == words.size() ? " and " : ", ";
        }
        text += "\"" + words[k] + "\"";
    }
    return text;
}

// Step 1: the statement's own count of the box, blanks empty.
std::string WithoutNumberWordsLine(const TPuzzleSettings& settings, const TWordCountRec& sentence,
                                   std::size_t box) {
    const std::int32_t count = sentence.Counts[box];
    std::string line = "Without its number words, the statement holds " + CountedName(settings, box, count);
    // A letter box may hold a mark that no word holds, such as a comma.
    if (const std::vector<std::string> words =
            box == Vowels ? std::vector<std::string>() : WordsHoldingLetter(settings, box);
        !words.empty()) {
        line += ": " + InWords(words);
    }
    return line + ".";
}

// Step 2: the box's count with the number words of every guess that is a number written in.
std::string WithYourWordsLine(const TPuzzleSettings& settings, TWordCountRec& sentence, TWordTable& table,
                              const std::array<std::string_view, 3>& guesses, std::size_t box) {
    const std::array<bool, 3> switchedOn = SwitchedOn(settings);
    TFilling values{-1, -1, -1};
    for (std::size_t k = 0; k < guesses.size(); ++k) {
        const std::int32_t value = WordsToInt(guesses[k]);
        if (switchedOn[k] && value >= 0 && value <= LargestGuess) {
            values[k] = value;
        }
    }
    const std::int32_t largest = std::max({values[0], values[1], values[2]});
    TallyWordsUpTo(settings, table, largest);
    const std::int32_t total = CountTotals(sentence, table, values[0], values[1], values[2])[box];
    if (largest < 0) {
        return "None of your guesses is a number yet, so it still holds " +
               CountedName(settings, box, total) + ".";
    }
    std::string line = "With your words filled in, it holds " + CountedName(settings, box, total);
    if (values[box] >= 0) {
        line += values[box] == total ? ", as your guess says" : ", not " + CountWord(values[box]);
    }
    return line + ".";
}

// Why no filling exists: a count that the statement alone takes past the largest count tried, or else no
// counts up to it that hold together.
std::string NoFillingReason(const TPuzzleSettings& settings, const TWordCountRec& sentence) {
    const std::array<bool, 3> switchedOn = SwitchedOn(settings);
    for (std::size_t k = 0; k < switchedOn.size(); ++k) {
        if (switchedOn[k] && sentence.Counts[k] > MaxCount) {
            return "Without its number words, the statement already holds " +
                   CountedName(settings, k, sentence.Counts[k]) + ", more than the " + CountWord(MaxCount) +
                   " that a count goes up to.";
        }
    }
    return "No counts from zero to " + CountWord(MaxCount) + " hold all together in this statement.";
}

// What each box shows after the guesses' judgement: Revealed where the guess still reads as the number that
// a hint revealed in it, else its verdict.
std::array<TGuessMark, 3> MarksOf(const TGame& game, const TPuzzleSettings& shown,
                                  const std::array<TCountVerdict, 3>& verdicts,
                                  const std::array<std::string_view, 3>& guesses) {
    const std::array<bool, 3> switchedOn = SwitchedOn(shown);
    std::array<TGuessMark, 3> marks{};
    for (std::size_t k = 0; k < marks.size(); ++k) {
        if (switchedOn[k] && !game.Revealed[k].empty() &&
            WordsToInt(guesses[k]) == WordsToInt(game.Revealed[k])) {
            marks[k] = TGuessMark::Revealed;
            continue;
        }
        switch (verdicts[k]) {
            case TCountVerdict::Holds:
                marks[k] = TGuessMark::Holds;
                break;
            case TCountVerdict::DoesNotHold:
                marks[k] = TGuessMark::DoesNotHold;
                break;
            case TCountVerdict::NotANumber:
                marks[k] = TGuessMark::NotANumber;
                break;
            case TCountVerdict::NotTested:
                marks[k] = TGuessMark::None;
                break;
        }
    }
    return marks;
}

// As a browser's URLSearchParams writes a value: a space as "+", A-Z, a-z, 0-9 and "*-._" as they are, every
// other byte as %XX.
std::string FormEncoded(std::string_view text) {
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '*' || byte == '-' || byte == '.' || byte == '_') {
            encoded += c;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += Hex[byte >> 4U];
            encoded += Hex[byte & 0xFU];
        }
    }
    return encoded;
}

std::string LowerCase(std::string text) {
    for (char& c : text) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

}  // namespace

TGame FirstGame(const TPuzzleSettings& puzzle) {
    TGame game;
    game.Given = puzzle;
    game.Origin = TPuzzleOrigin::First;
    game.Level = LevelOf(MeasureDifficulty(puzzle));
    return game;
}

TGame MadeGame(TLevel level, std::uint32_t seed, const TPuzzleSettings& shown) {
    TGame game;
    game.Origin = TPuzzleOrigin::Made;
    game.Level = level;
    game.Given = MakePuzzle(level, seed);
    // Every level has puzzles enough that the next seeds soon give another; unsigned seeds wrap round.
    for (std::uint32_t next = seed + 1; SamePuzzle(game.Given, shown); ++next) {
        game.Given = MakePuzzle(level, next);
    }
    return game;
}

TGame DayGame(TDate date) {
    TGame game;
    game.Given = DayPuzzle(date.Year, date.Month, date.Day);
    game.Origin = TPuzzleOrigin::Day;
    game.Level = DayLevel(date.Year, date.Month, date.Day);
    game.Date = date;
    game.DayNumber = DayNumber(date.Year, date.Month, date.Day);
    return game;
}

TGame LinkedGame(const TPuzzleSettings& puzzle, TLevel level, std::int64_t dayNumber) {
    if (dayNumber >= 1 && dayNumber <= LastDayNumber()) {
        const TDate date = DateOfDayNumber(dayNumber);
        if (SamePuzzle(DayPuzzle(date.Year, date.Month, date.Day), puzzle)) {
            return DayGame(date);
        }
    }
    TGame game;
    game.Given = puzzle;
    game.Origin = TPuzzleOrigin::Link;
    game.Level = level;
    return game;
}

TGame StartOver(const TGame& game) {
    TGame fresh;
    fresh.Given = game.Given;
    fresh.Origin = game.Origin;
    fresh.Level = game.Level;
    fresh.Date = game.Date;
    fresh.DayNumber = game.DayNumber;
    return fresh;
}

std::string GameLine(const TGame& game) {
    if (game.Origin == TPuzzleOrigin::Day) {
        return DayPuzzleLine(game.Given, game.Date.Year, game.Date.Month, game.Date.Day);
    }
    return NewPuzzleLine(game.Given);
}

TGameAnswer CheckGame(TGame& game, const TPuzzleSettings& shown, std::string_view guess1,
                      std::string_view guess2, std::string_view guess3) {
    TGameAnswer answer;
    if (NothingSwitchedOn(shown)) {
        answer.Lines.emplace_back(NothingToSolveLine);
        return answer;
    }
    TWordCountRec sentence;
    TWordTable table;
    const TGuessJudgement judgement = JudgeGuesses(shown, sentence, table, guess1, guess2, guess3);
    ++game.Checks;
    answer.Lines.push_back(judgement.Line);
    answer.Marks = MarksOf(game, shown, judgement.Verdicts, {guess1, guess2, guess3});
    if (EveryCountHolds(shown, judgement.Verdicts) && SamePuzzle(shown, game.Given)) {
        if (!game.Solved) {
            game.Solved = true;
            game.SolvedChecks = game.Checks;
            game.SolvedHints = game.Hints;
        }
        answer.Lines.push_back(SolvedLine(game));
    }
    return answer;
}

THintAnswer HintGame(TGame& game, const TPuzzleSettings& shown, std::string_view guess1,
                     std::string_view guess2, std::string_view guess3) {
    THintAnswer answer;
    if (NothingSwitchedOn(shown)) {
        answer.Answer.Lines.emplace_back(NothingToSolveLine);
        return answer;
    }
    TWordCountRec sentence;
    TWordTable table;
    const THint hint = GiveHint(shown, sentence, table, guess1, guess2, guess3);
    if (hint.Kind == THintKind::NothingToReveal) {
        answer.Answer.Lines.push_back(HintLine(shown, hint));
        return answer;
    }
    if (hint.Kind == THintKind::NoFilling) {
        answer.Answer.Lines = {HintLine(shown, hint), NoFillingReason(shown, sentence)};
        return answer;
    }
    const bool sameBox = game.HintBox == hint.Box && game.HintStep >= 1 && game.HintStep <= 2;
    answer.Step = sameBox ? game.HintStep + 1 : 1;
    answer.Box = hint.Box;
    game.HintBox = hint.Box;
    game.HintStep = answer.Step;
    ++game.Hints;
    std::array<std::string_view, 3> guesses{guess1, guess2, guess3};
    switch (answer.Step) {
        case 1:
            answer.Answer.Lines.push_back(WithoutNumberWordsLine(shown, sentence, hint.Box));
            break;
        case 2:
            answer.Answer.Lines.push_back(WithYourWordsLine(shown, sentence, table, guesses, hint.Box));
            break;
        default: {
            answer.Word = hint.Word;
            answer.Answer.Lines.push_back(HintLine(shown, hint));
            game.Revealed.at(hint.Box) = hint.Word;
            guesses.at(hint.Box) = hint.Word;
            const TGuessJudgement judgement =
                JudgeGuesses(shown, sentence, table, guesses[0], guesses[1], guesses[2]);
            answer.Answer.Marks = MarksOf(game, shown, judgement.Verdicts, guesses);
            break;
        }
    }
    return answer;
}

std::array<TGuessMark, 3> StandingMarks(const TGame& game, const TPuzzleSettings& shown,
                                        std::string_view guess1, std::string_view guess2,
                                        std::string_view guess3) {
    return MarksOf(game, shown, {}, {guess1, guess2, guess3});
}

std::string SolvedLine(const TGame& game) {
    if (!game.Solved) {
        std::string line = NotSolvedYet(game);
        line.front() = 'N';
        return line + ".";
    }
    std::string line = "Solved";
    if (Numbered(game)) {
        line += " No. " + std::to_string(game.DayNumber);
    }
    return line + " in " + SolvedIn(game) + ".";
}

std::string GuessMarkText(TGuessMark mark) {
    switch (mark) {
        case TGuessMark::None:
            break;
        case TGuessMark::Holds:
            return VerdictText(TCountVerdict::Holds);
        case TGuessMark::DoesNotHold:
            return VerdictText(TCountVerdict::DoesNotHold);
        case TGuessMark::NotANumber:
            return VerdictText(TCountVerdict::NotANumber);
        case TGuessMark::Revealed:
            return "Revealed by a hint";
    }
    return {};
}

std::vector<std::string> GuessMarkLines(const TPuzzleSettings& settings,
                                        const std::array<TGuessMark, 3>& marks) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < marks.size(); ++k) {
        if (marks[k] != TGuessMark::None) {
            lines.push_back(CountLine(settings, k, GuessMarkText(marks[k])));
        }
    }
    return lines;
}

std::string LevelName(TLevel level) {
    switch (level) {
        case TLevel::Easy:
            return "Easy";
        case TLevel::Medium:
            break;
        case TLevel::Hard:
            return "Hard";
    }
    return "Medium";
}

TLevel LevelFromName(std::string_view name) {
    for (const TLevel level : Levels) {
        if (LowerCase(std::string(name)) == LowerCase(LevelName(level))) {
            return level;
        }
    }
    return TLevel::Medium;
}

std::string PuzzleFragment(const TGame& game, const TPuzzleSettings& shown, TLevel chosen) {
    std::string switches;
    for (const bool on : SwitchedOn(shown)) {
        switches += on ? '1' : '0';
    }
    std::string fragment = "#s=" + FormEncoded(shown.Sentence) + "&a=" + FormEncoded(shown.Letter1Text) +
                           "&b=" + FormEncoded(shown.Letter2Text) + "&on=" + switches +
                           "&level=" + LowerCase(LevelName(chosen));
    if (Numbered(game) && SamePuzzle(shown, game.Given)) {
        fragment += "&no=" + std::to_string(game.DayNumber);
    }
    return fragment;
}

std::string ShareText(const TGame& game, std::string_view link) {
    std::string text = "Quillory";
    if (game.Origin == TPuzzleOrigin::Day) {
        text += Numbered(game) ? " No. " + std::to_string(game.DayNumber) + ", " : std::string(", ");
        text += DateText(game.Date.Year, game.Date.Month, game.Date.Day);
    } else {
        text += " (" + LevelName(game.Level) + ")";
    }
    text += game.Solved ? ": solved in " + SolvedIn(game) : ": " + NotSolvedYet(game);
    return text + "\n" + std::string(link);
}

}  // namespace quillory
