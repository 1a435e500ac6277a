// SPDX-License-Identifier: MIT
// How the statement wraps. Qt wraps a paragraph by searching ahead of each line for a place to break it,
// which costs time that grows with the square of a run with no place to break: a pasted megabyte with no
// space would freeze the window for minutes, and so would words joined by no-break spaces. A statement with
// a run longer than LongestRunWrappedBetweenWords between two of Unicode's line-break opportunities, which
// are what Qt's line breaker looks for, wraps anywhere instead, in time that grows with its length; ordinary
// text keeps wrapping between words.
#pragma once

#include <QTextOption>

class QTextDocument;

namespace quillory {

inline constexpr int LongestRunWrappedBetweenWords = 10000;

[[nodiscard]] QTextOption::WrapMode StatementWrapMode(const QTextDocument& statement);

}  // namespace quillory
