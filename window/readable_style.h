// SPDX-License-Identifier: MIT
// The platform's style, with frames and focus that show in any colour scheme: the one-line boxes' frames, the
// buttons' and the check boxes' outlines are the controls' frame, and every focus ring, buttons' too, the
// controls' focus ring (control_edges.h), a button's just inside its outline, clear of its text. Everything
// else is the style's own. A button's mnemonic is underlined only while Alt is held, as the desktop shows it,
// once the style is an event filter of the application, which it needs to see Alt go down and up.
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
    [[nodiscard]] int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                                const QWidget* widget = nullptr,
                                QStyleHintReturn* returnData = nullptr) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMnemonics(bool shown);

    bool MnemonicsShown = false;
};
