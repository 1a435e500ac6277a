// The platform's style, with frames and focus that show in any colour scheme: the one-line boxes' frames, the
// buttons' and the check boxes' outlines are the controls' frame, and every focus ring, buttons' too, the
// controls' focus ring (control_edges.h), a button's just inside its outline, clear of its text. Everything
// else is the style's own.
#pragma once

#include <QProxyStyle>

class TReadableStyle : public QProxyStyle {
    Q_OBJECT

public:
    TReadableStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    [[nodiscard]] QRect subElementRect(SubElement element, const QStyleOption* option,
                                       const QWidget* widget) const override;
};
