// The platform's style, with frames and focus that show in any colour scheme: the one-line boxes' frames
// and the check boxes' outlines in a colour that stands out at 3:1 from the window and from the box's fill,
// and every focus ring, buttons' too, solid and two device pixels wide, in the highlight's colour moved as
// far as it needs to stand out as well (readable_colour.h). Everything else is the style's own.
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
};
