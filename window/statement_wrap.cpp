// SPDX-License-Identifier: MIT
#include "statement_wrap.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace quillory {

QTextOption::WrapMode StatementWrapMode(const QTextDocument& statement) {
    for (QTextBlock block = statement.begin(); block.isValid(); block = block.next()) {
        if (block.length() <= LongestRunWrappedBetweenWords) {
            continue;
        }
        const QString text = block.text();
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (qsizetype from = 0, to = breaks.toNextBoundary(); to != -1;
             from = to, to = breaks.toNextBoundary()) {
            if (to - from > LongestRunWrappedBetweenWords) {
                return QTextOption::WrapAnywhere;
            }
        }
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

}  // namespace quillory
