#include "readable_style.h"

#include <QPainter>
#include <QStyleOption>

#include "control_edges.h"

TReadableStyle::TReadableStyle() = default;

void TReadableStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    switch (element) {
        case PE_FrameLineEdit:
            quillory::DrawEdge(*painter, widget, option->rect,
                               (option->state & State_HasFocus) != 0
                                   ? quillory::FocusRingEdge(option->palette, QPalette::Base)
                                   : quillory::FrameEdge(option->palette));
            return;
        case PE_FrameFocusRect:
            // As the styles draw it: after the keyboard has moved the focus. It lies on the window, beside a
            // check box's label, or on a button's face.
            if ((option->state & State_KeyboardFocusChange) != 0) {
                quillory::DrawEdge(*painter, widget, option->rect,
                                   quillory::FocusRingEdge(option->palette, QPalette::Button));
            }
            return;
        case PE_IndicatorCheckBox:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            quillory::DrawEdge(*painter, widget, option->rect, quillory::FrameEdge(option->palette));
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
    }
}

void TReadableStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton) {
        return;
    }
    // Some styles, Fusion among them, draw a button's outline from the window's colour, darkened, which on a
    // black window is black; and show its focus only in the outline's colour.
    quillory::DrawEdge(*painter, widget, option->rect,
                       quillory::FrameEdge(option->palette, QPalette::Button));
    if ((option->state & State_HasFocus) != 0) {
        QStyleOptionFocusRect ring;
        ring.QStyleOption::operator=(*option);
        ring.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
        drawPrimitive(PE_FrameFocusRect, &ring, painter, widget);
    }
}

QRect TReadableStyle::subElementRect(SubElement element, const QStyleOption* option,
                                     const QWidget* widget) const {
    // A button's ring lies just inside its outline, as far from its text as the button allows: the styles'
    // own, a few pixels in, crosses the descenders of a low button's text.
    if (element == SE_PushButtonFocusRect) {
        return option->rect.adjusted(1, 1, -1, -1);
    }
    return QProxyStyle::subElementRect(element, option, widget);
}
