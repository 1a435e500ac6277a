// SPDX-License-Identifier: MIT
#include "readable_icons.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

#include "readable_colour.h"

namespace quillory {

namespace {

// The style's own icon, which the button keeps beside the one it shows.
constexpr const char* StyleIcon = "quilloryStyleIcon";

// The icon's shape in the button's text colour, which stands out from its face wherever its text does; drawn
// for the common scales and the button's own.
QIcon InTextColour(const QIcon& icon, const QAbstractButton& button) {
    QIcon shape;
    const QColor text = button.palette().color(QPalette::ButtonText);
    for (const qreal scale : {1.0, 2.0, button.devicePixelRatioF()}) {
        QPixmap pixmap = icon.pixmap(button.iconSize(), scale);
        QPainter painter(&pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), text);
        painter.end();
        shape.addPixmap(pixmap);
    }
    return shape;
}

void ShowReadableIcons(QWidget& dialog) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->property(StyleIcon).isValid()) {
            button->setProperty(StyleIcon, button->icon());
        }
        const auto icon = button->property(StyleIcon).value<QIcon>();
        if (icon.isNull()) {
            continue;
        }
        const QImage drawn = icon.pixmap(button->iconSize(), button->devicePixelRatioF()).toImage();
        button->setIcon(IconStandsOut(drawn, button->palette().color(QPalette::Button))
                            ? icon
                            : InTextColour(icon, *button));
    }
}

class TReadableIcons : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::Show) {
            ShowReadableIcons(*static_cast<QWidget*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

bool IconStandsOut(const QImage& icon, const QColor& face) {
    const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32);
    qsizetype opaque = 0;
    qsizetype standing = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QColor pixel = pixels.pixelColor(x, y);
            if (pixel.alpha() < 128) {
                continue;
            }
            ++opaque;
            // Over the face, as it is drawn.
            const double alpha = pixel.alphaF();
            const QColor seen = QColor::fromRgbF(float(pixel.redF() * alpha + face.redF() * (1 - alpha)),
                                                 float(pixel.greenF() * alpha + face.greenF() * (1 - alpha)),
                                                 float(pixel.blueF() * alpha + face.blueF() * (1 - alpha)));
            if (ContrastRatio(seen, face) >= VisibleContrast) {
                ++standing;
            }
        }
    }
    return opaque > 0 && standing * 4 >= opaque;
}

void KeepIconsReadable(QWidget& dialog) {
    dialog.installEventFilter(new TReadableIcons(&dialog));
    ShowReadableIcons(dialog);
}

}  // namespace quillory
