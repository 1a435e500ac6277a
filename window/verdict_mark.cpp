#include "verdict_mark.h"

#include <QIconEngine>
#include <QLibraryInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVersionNumber>
#include <QWidget>

#include <algorithm>

namespace quillory {
namespace {

class VerdictMarkEngine : public QIconEngine {
public:
    VerdictMarkEngine(TCountVerdict verdict, const QWidget* box) : verdict_(verdict), box_(box) {}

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
        switch (verdict_) {
            case TCountVerdict::Holds: {
                const QPointF tick[] = {at(0, 0.55), at(0.38, 0.9), at(1, 0.1)};
                painter->drawPolyline(tick, 3);
                break;
            }
            case TCountVerdict::DoesNotHold:
                painter->drawLine(at(0.1, 0.1), at(0.9, 0.9));
                painter->drawLine(at(0.9, 0.1), at(0.1, 0.9));
                break;
            case TCountVerdict::NotANumber: {
                // Drawn, not set in a font: the same shape whatever fonts a system has. A hook over the top
                // from the left, a stem down the middle and a dot below it.
                QPainterPath hook(at(0.25, 0.27));
                hook.arcTo(QRectF(at(0.25, 0.02), at(0.75, 0.52)), 180, -245);
                hook.cubicTo(at(0.53, 0.55), at(0.5, 0.6), at(0.5, 0.68));
                painter->drawPath(hook);
                painter->drawLine(at(0.5, 0.93), at(0.5, 0.94));
                break;
            }
            case TCountVerdict::NotTested:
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

    [[nodiscard]] QIconEngine* clone() const override { return new VerdictMarkEngine(*this); }

private:
    TCountVerdict verdict_;
    QPointer<const QWidget> box_;
};

}  // namespace

QIcon VerdictMark(TCountVerdict verdict, const QWidget* box) {
    if (verdict == TCountVerdict::NotTested) {
        return {};
    }
    return QIcon(new VerdictMarkEngine(verdict, box));
}

}  // namespace quillory
