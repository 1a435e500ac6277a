// SPDX-License-Identifier: MIT
// The colour schemes that the window's tests and screenshots switch to besides the default one: qt6ct's
// "darker" scheme, and a high-contrast one with white text on black, as GNOME's HighContrastInverse and
// Windows' High Contrast Black have it, with a highlight of its own.
#pragma once

#include <QColor>
#include <QPalette>

namespace quillory::testing {

inline QPalette DarkPalette() {
    QPalette dark(QColor(0xffffff), QColor(0x424245), QColor(0x979797), QColor(0x302f2e), QColor(0x4a4947),
                  QColor(0xffffff), QColor(0xffffff), QColor(0x3d3d3d), QColor(0x222020));
    dark.setColor(QPalette::ButtonText, QColor(0xffffff));
    dark.setColor(QPalette::Link, QColor(0x0986d3));
    dark.setColor(QPalette::Highlight, QColor(0x12608a));
    dark.setColor(QPalette::HighlightedText, QColor(0xf9f9f9));
    dark.setColor(QPalette::ToolTipBase, QColor(0x3f3f36));
    dark.setColor(QPalette::ToolTipText, QColor(0xffffff));
    // Its disabled texts are grey; every other colour is the same in each group.
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        dark.setColor(QPalette::Disabled, role, QColor(0x808080));
    }
    return dark;
}

// Its window, buttons, boxes and tooltips are all black, so that only their frames show them.
inline QPalette HighContrastPalette() {
    QPalette contrast(QColor(0xffffff), QColor(Qt::black), QColor(0xffffff), QColor(0x808080),
                      QColor(0x808080), QColor(0xffffff), QColor(0xffffff), QColor(Qt::black),
                      QColor(Qt::black));
    contrast.setColor(QPalette::ButtonText, QColor(0xffffff));
    contrast.setColor(QPalette::Link, QColor(0xffff00));
    contrast.setColor(QPalette::Highlight, QColor(0x1aebff));
    contrast.setColor(QPalette::HighlightedText, QColor(Qt::black));
    contrast.setColor(QPalette::ToolTipBase, QColor(Qt::black));
    contrast.setColor(QPalette::ToolTipText, QColor(0xffffff));
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        contrast.setColor(QPalette::Disabled, role, QColor(0x3ff23f));
    }
    return contrast;
}

}  // namespace quillory::testing
