// SPDX-License-Identifier: MIT
#include "result_copy.h"

#include <QUrl>

QString ResultText(const quillory::TGame& game, const quillory::TPuzzleSettings& shown,
                   quillory::TLevel chosen) {
    // The page's address without a fragment of its own, which the puzzle's takes the place of.
    const std::string page =
        QUrl(QStringLiteral(QUILLORY_HOMEPAGE)).adjusted(QUrl::RemoveFragment).toString().toStdString();
    return QString::fromStdString(
        quillory::ShareText(game, page + quillory::PuzzleFragment(game, shown, chosen)));
}
