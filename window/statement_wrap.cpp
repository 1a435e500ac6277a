#include "statement_wrap.h"

#include <QTextBlock>
#include <QTextDocument>

namespace quillory {

QTextOption::WrapMode StatementWrapMode(const QTextDocument& statement) {
    for (QTextBlock block = statement.begin(); block.isValid(); block = block.next()) {
        if (block.length() <= LongestRunWrappedBetweenWords) {
            continue;
        }
        int run = 0;
        for (const QChar ch : block.text()) {
            run = ch.isSpace() ? 0 : run + 1;
            if (run > LongestRunWrappedBetweenWords) {
                return QTextOption::WrapAnywhere;
            }
        }
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

}  // namespace quillory
