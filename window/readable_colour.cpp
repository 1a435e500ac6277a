// SPDX-License-Identifier: MIT
#include "readable_colour.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace quillory {
namespace {

// Fine enough that a frame stops close to where it stops standing out, which leaves a ring room for its hue.
constexpr int MixSteps = 100;

// On whole 8-bit channels, as it is drawn, so that a mix that stands out here stands out on the screen.
QColor Mixed(const QColor& from, const QColor& to, float share) {
    return QColor::fromRgb(QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                                            from.greenF() + (to.greenF() - from.greenF()) * share,
                                            from.blueF() + (to.blueF() - from.blueF()) * share)
                               .rgb());
}

double LeastContrast(const QColor& colour, std::initializer_list<QColor> grounds) {
    double least = 21;
    for (const QColor& ground : grounds) {
        least = std::min(least, ContrastRatio(colour, ground));
    }
    return least;
}

bool StandsOut(const QColor& colour, std::initializer_list<QColor> grounds, double contrast) {
    return LeastContrast(colour, grounds) >= contrast;
}

// White or black, whichever stands out more from the ground.
QColor FarthestFrom(const QColor& ground) {
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    return ContrastRatio(white, ground) >= ContrastRatio(black, ground) ? white : black;
}

// The colour mixed towards white or black, the farther from `ground`, in steps, until it stands out from
// every ground; white or black itself if no mix does.
QColor MixedUntilItStandsOut(const QColor& colour, const QColor& ground,
                             std::initializer_list<QColor> grounds, double contrast) {
    const QColor far = FarthestFrom(ground);
    for (int step = 0; step < MixSteps; ++step) {
        const QColor mixed = Mixed(colour, far, static_cast<float>(step) / MixSteps);
        if (StandsOut(mixed, grounds, contrast)) {
            return mixed;
        }
    }
    return far;
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
    const auto linear = [](float channel) {
        return channel <= 0.04045F ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double ContrastRatio(const QColor& one, const QColor& other) {
    const double first = RelativeLuminance(one);
    const double second = RelativeLuminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor WindowColour(const QColor& button, const QColor& window, const QColor& base) {
    if (ContrastRatio(button, base) >= BoxFillContrast) {
        return button;
    }
    return ContrastRatio(window, base) > ContrastRatio(button, base) ? window : button;
}

// Any background has 4.58:1 or more against white or against black, so the mix always ends readable.
QColor ReadableBlue(const QColor& background, const QColor& link) {
    for (const QColor& blue : {CaptionBlue, link}) {
        if (ContrastRatio(blue, background) >= ReadableContrast) {
            return blue;
        }
    }
    return MixedUntilItStandsOut(CaptionBlue, background, {background}, ReadableContrast);
}

QColor OutlineColour(const QColor& text, const QColor& window, const QColor& base) {
    QColor outline = text;
    for (int step = 1; step < MixSteps; ++step) {
        const QColor mixed = Mixed(text, window, static_cast<float>(step) / MixSteps);
        if (!StandsOut(mixed, {window, base}, VisibleContrast)) {
            break;
        }
        outline = mixed;
    }
    return outline;
}

QColor ReadableText(const QColor& text, const QColor& background) {
    return MixedUntilItStandsOut(text, background, {background}, ReadableContrast);
}

// The frame stands out from the window already, often on the side that the ring would take first, so that the
// ring may have to go the other way: to black, say, where the frame is light on a mid-grey window.
QColor FocusColour(const QColor& highlight, const QColor& window, const QColor& base, const QColor& frame) {
    const QColor ring = highlight.darker(125);
    const QColor far = FarthestFrom(window);
    const QColor near = far == QColor(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
    for (const QColor& towards : {far, near}) {
        for (int step = 0; step <= MixSteps; ++step) {
            const QColor mixed = Mixed(ring, towards, static_cast<float>(step) / MixSteps);
            if (StandsOut(mixed, {window, base, frame}, VisibleContrast)) {
                return mixed;
            }
        }
    }
    return LeastContrast(far, {window, base, frame}) >= LeastContrast(near, {window, base, frame}) ? far
                                                                                                   : near;
}

}  // namespace quillory
