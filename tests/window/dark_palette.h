// A dark colour scheme for the window's tests and screenshots: the colours of qt6ct's "darker" scheme.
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
    // Its disabled texts are grey; every other colour is the same in each group.
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        dark.setColor(QPalette::Disabled, role, QColor(0x808080));
    }
    return dark;
}

}  // namespace quillory::testing
