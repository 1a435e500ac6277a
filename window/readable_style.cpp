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
    // Some styles, Fusion among them, show a button's focus only in its outline's colour.
    if (element == CE_PushButton && (option->state & State_HasFocus) != 0) {
        QStyleOptionFocusRect ring;
        ring.QStyleOption::operator=(*option);
        ring.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
        drawPrimitive(PE_FrameFocusRect, &ring, painter, widget);
    }
}
