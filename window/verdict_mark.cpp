// SPDX-License-Identifier: MIT
#include "verdict_mark.h"

#include <QIconEngine>
#include <QLibraryInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPolygonF>
#include <QVersionNumber>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quillory {
namespace {

class GuessMarkEngine : public QIconEngine {
public:
    GuessMarkEngine(TGuessMark mark, const QWidget* box) : mark_(mark), box_(box) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        const QRectF area = QRectF(rect).adjusted(rect.width() * 0.15, rect.height() * 0.15,
                                                  -rect.width() * 0.15, -rect.height() * 0.15);
        const auto at = [&area](qreal across, qreal down) {
            return QPointF(area.left() + area.width() * across, area.top() + area.height() * down);
        };
        const QColor ink = box_ != nullptr ? box_->palette().color(QPalette::Text) : QColor(Qt::black);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(
            QPen(ink, std::max(1.5, area.width() / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        switch (mark_) {
            case TGuessMark::Holds: {
                const QPointF tick[] = {at(0, 0.55), at(0.38, 0.9), at(1, 0.1)};
                painter->drawPolyline(tick, 3);
                break;
            }
            case TGuessMark::DoesNotHold:
                painter->drawLine(at(0.1, 0.1), at(0.9, 0.9));
                painter->drawLine(at(0.9, 0.1), at(0.1, 0.9));
                break;
            case TGuessMark::NotANumber: {
                // Drawn, not set in a font: the same shape whatever fonts a system has. A hook over the top
                // from the left, a stem down the middle and a dot below it.
                QPainterPath hook(at(0.25, 0.27));
                hook.arcTo(QRectF(at(0.25, 0.02), at(0.75, 0.52)), 180, -245);
                hook.cubicTo(at(0.53, 0.55), at(0.5, 0.6), at(0.5, 0.68));
                painter->drawPath(hook);
                painter->drawLine(at(0.5, 0.93), at(0.5, 0.94));
                break;
            }
            case TGuessMark::Revealed: {
                // Filled, where the others are strokes, so that it differs from them in weight as well.
                QPolygonF star;
                for (int point = 0; point < 10; ++point) {
                    const qreal radius = point % 2 == 0 ? 0.6 : 0.26;
                    const qreal angle = std::numbers::pi * (point / 5.0 - 0.5);
                    star << at(0.5 + radius * std::cos(angle), 0.55 + radius * std::sin(angle));
                }
                painter->setPen(Qt::NoPen);
                painter->setBrush(ink);
                painter->drawPolygon(star);
                break;
            }
            case TGuessMark::None:
                break;
        }
        painter->restore();
    }

    // Drawn afresh at the size asked for, on a transparent ground.
    [[nodiscard]] QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // Drawn at the device pixels that the mark covers, so that it is sharp at any scale. Up to Qt 6.7, QIcon
    // asks for the size in device pixels already; from Qt 6.8, in logical pixels, with the scale apart. The
    // Qt that runs decides, not the one built against: a program built on one Debian runs on the next.
    [[nodiscard]] QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                       qreal scale) override {
        static const bool sizeIsLogical = QLibraryInfo::version() >= QVersionNumber(6, 8);
        QPixmap drawn(sizeIsLogical ? (QSizeF(size) * scale).toSize() : size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paint(&painter, drawn.rect(), mode, state);
        painter.end();
        drawn.setDevicePixelRatio(scale);
        return drawn;
    }

    [[nodiscard]] QIconEngine* clone() const override { return new GuessMarkEngine(*this); }

private:
    TGuessMark mark_;
    QPointer<const QWidget> box_;
};

}  // namespace

QIcon GuessMark(TGuessMark mark, const QWidget* box) {
    if (mark == TGuessMark::None) {
        return {};
    }
    return QIcon(new GuessMarkEngine(mark, box));
}

}  // namespace quillory
