// SPDX-License-Identifier: MIT
// A verdict mark's shape as a reader tells it: where the ink lies on a 3 x 3 grid over the ink's own bounds.
// The tick leaves its top left and bottom right empty, the cross fills its four corners and its middle, the
// question mark fills its top and its dot and leaves both bottom corners empty, the star fills its top's
// middle and its middle row, has ink in both bottom corners and leaves both top corners all but empty.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <array>

namespace quillory::testing {

// "tick", "cross", "question mark", "star", "no mark" where no pixel in `area` is near `ink`, or the grid's
// ink shares in percent, row by row, for anything else.
inline QString MarkShape(const QImage& picture, QRect area, const QColor& ink) {
    area &= picture.rect();
    const auto isInk = [&](int x, int y) {
        const QColor pixel = picture.pixelColor(x, y);
        return pixel.alpha() > 128 && qAbs(pixel.red() - ink.red()) + qAbs(pixel.green() - ink.green()) +
                                              qAbs(pixel.blue() - ink.blue()) <
                                          100;
    };
    QRect inked;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInk(x, y)) {
                inked |= QRect(x, y, 1, 1);
            }
        }
    }
    if (inked.isEmpty()) {
        return QStringLiteral("no mark");
    }
    std::array<int, 9> share{};  // row by row, top left first
    for (int cell = 0; cell < 9; ++cell) {
        const int row = cell / 3;
        const int column = cell % 3;
        int inkPixels = 0;
        int all = 0;
        for (int y = inked.top() + inked.height() * row / 3; y < inked.top() + inked.height() * (row + 1) / 3;
             ++y) {
            for (int x = inked.left() + inked.width() * column / 3;
                 x < inked.left() + inked.width() * (column + 1) / 3; ++x) {
                ++all;
                inkPixels += isInk(x, y) ? 1 : 0;
            }
        }
        share[cell] = all > 0 ? 100 * inkPixels / all : 0;
    }
    const auto full = [&share](int cell) { return share[cell] >= 20; };
    const auto empty = [&share](int cell) { return share[cell] <= 5; };
    if (empty(0) && empty(1) && full(2) && empty(8)) {
        return QStringLiteral("tick");
    }
    if (full(0) && full(2) && full(6) && full(8) && full(4) && share[1] < 30) {
        return QStringLiteral("cross");
    }
    if (full(1) && full(7) && empty(6) && empty(8)) {
        return QStringLiteral("question mark");
    }
    // A small star's legs are a pixel or two wide: some ink in each bottom corner is enough.
    if (share[0] < 10 && full(1) && share[2] < 10 && full(3) && full(4) && full(5) && share[6] >= 10 &&
        share[8] >= 10) {
        return QStringLiteral("star");
    }
    QString grid;
    for (const int cell : share) {
        grid += QString::number(cell) + QLatin1Char(' ');
    }
    return grid.trimmed();
}

}  // namespace quillory::testing
