// SPDX-License-Identifier: MIT
#include "readable_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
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
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || button == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Some styles, Fusion among them, draw a button's outline in the window's colour darkened by 40 %, which
    // on a black window is black, and mark the focused button, which is the default one too while it has the
    // focus, only in the outline's colour and a tint. The style draws the button with a window colour that it
    // darkens into the controls' frame colour, so that at 200 % its outline and the frame make one line, and
    // without either mark, as the ring shows the focus; the frame then goes over the button's outermost
    // device pixels, whatever the style drew there.
    const quillory::TEdge outline = quillory::FrameEdge(option->palette, QPalette::Button);
    QStyleOptionButton unfocused = *button;
    unfocused.palette.setColor(QPalette::Window, outline.Colour.lighter(140));
    unfocused.state &= ~State_HasFocus;
    unfocused.features &= ~QStyleOptionButton::DefaultButton;
    QProxyStyle::drawControl(element, &unfocused, painter, widget);
    quillory::DrawEdge(*painter, widget, option->rect, outline);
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

int TReadableStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    if (hint == SH_UnderlineShortcut && qobject_cast<const QAbstractButton*>(widget) != nullptr) {
        return MnemonicsShown ? 1 : 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

bool TReadableStyle::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
                ShowMnemonics(event->type() == QEvent::KeyPress);
            }
            break;
        case QEvent::ApplicationDeactivate:
            // Alt released in another program, after Alt+Tab, never comes here.
            ShowMnemonics(false);
            break;
        default:
            break;
    }
    return QProxyStyle::eventFilter(watched, event);
}

void TReadableStyle::ShowMnemonics(bool shown) {
    if (MnemonicsShown == shown) {
        return;
    }
    MnemonicsShown = shown;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->style() == this && qobject_cast<QAbstractButton*>(widget) != nullptr) {
            widget->update();
        }
    }
}
