#include "readable_colour.h"

#include <algorithm>
#include <cmath>

namespace quillory {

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

// Any background has 4.58:1 or more against white or against black, so the mix always ends readable.
QColor ReadableBlue(const QColor& background, const QColor& link) {
    for (const QColor& blue : {CaptionBlue, link}) {
        if (ContrastRatio(blue, background) >= ReadableContrast) {
            return blue;
        }
    }
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const QColor& far = ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
    constexpr int Steps = 20;
    for (int step = 1; step < Steps; ++step) {
        const float share = static_cast<float>(step) / Steps;
        const QColor mixed =
            QColor::fromRgbF(CaptionBlue.redF() + (far.redF() - CaptionBlue.redF()) * share,
                             CaptionBlue.greenF() + (far.greenF() - CaptionBlue.greenF()) * share,
                             CaptionBlue.blueF() + (far.blueF() - CaptionBlue.blueF()) * share);
        if (ContrastRatio(mixed, background) >= ReadableContrast) {
            return mixed;
        }
    }
    return far;
}

}  // namespace quillory
