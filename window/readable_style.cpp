#include "readable_style.h"

#include <QPainter>
#include <QStyleOption>

#include "device_pixel_edge.h"
#include "readable_colour.h"

namespace {

QColor Outline(const QPalette& palette) {
    return quillory::OutlineColour(palette.color(QPalette::WindowText), palette.color(QPalette::Window),
                                   palette.color(QPalette::Base));
}

QColor Focus(const QPalette& palette, const QColor& inside) {
    return quillory::FocusColour(palette.color(QPalette::Highlight), palette.color(QPalette::Window), inside);
}

// A frame's edge, on whole device pixels where the widget is known.
void DrawEdge(QPainter* painter, const QWidget* widget, const QRect& rect, const QColor& colour, int width) {
    if (widget != nullptr) {
        quillory::FillEdgeOnDevicePixels(*painter, *widget, rect, colour, width);
        return;
    }
    painter->save();
    QPen pen(colour, width);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

}  // namespace

TReadableStyle::TReadableStyle() = default;

void TReadableStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    switch (element) {
        case PE_FrameLineEdit:
            if ((option->state & State_HasFocus) != 0) {
                DrawEdge(painter, widget, option->rect,
                         Focus(option->palette, option->palette.color(QPalette::Base)), 2);
            } else {
                DrawEdge(painter, widget, option->rect, Outline(option->palette), 1);
            }
            return;
        case PE_FrameFocusRect:
            // As the styles draw it: after the keyboard has moved the focus. It lies on the window, beside a
            // check box's label, or on a button's face.
            if ((option->state & State_KeyboardFocusChange) != 0) {
                DrawEdge(painter, widget, option->rect,
                         Focus(option->palette, option->palette.color(QPalette::Button)), 2);
            }
            return;
        case PE_IndicatorCheckBox:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            DrawEdge(painter, widget, option->rect, Outline(option->palette), 1);
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
    }
}

void TReadableStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // Some styles, Fusion among them, show a button's focus only in its outline's colour.
    if (element == CE_PushButton && (option->state & State_HasFocus) != 0) {
        QStyleOptionFocusRect ring;
        ring.QStyleOption::operator=(*option);
        ring.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
        drawPrimitive(PE_FrameFocusRect, &ring, painter, widget);
    }
}
