// SPDX-License-Identifier: MIT
#include "screen_follower.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <utility>

TScreenFollower::TScreenFollower(QWidget& window, std::function<void()> place)
    : QObject(&window), Window(window), PlaceWindow(std::move(place)) {
    Window.installEventFilter(this);
    // A timer of no interval runs once the events in hand are handled.
    Settling.setSingleShot(true);
    Settling.setInterval(0);
    connect(&Settling, &QTimer::timeout, this, [this] {
        if (!PlayerSized) {
            Place();
        }
    });
}

void TScreenFollower::Place() {
    if (WatchedScreen == nullptr && Window.windowHandle() != nullptr) {
        connect(Window.windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
            // The window's size is still its size on the screen before, at that screen's scale.
            DeviceSizeBefore = QSizeF(Window.size()) * ScaleBefore;
            ScaleBefore = Window.devicePixelRatioF();
            FollowScreen(screen);
            PlaceWhenSettled();
        });
        FollowScreen(Window.windowHandle()->screen());
        ScaleBefore = Window.devicePixelRatioF();
    }
    const qreal scaleAsked = Window.devicePixelRatioF();
    Placing = true;
    PlaceWindow();
    Placing = false;
    PlacedSize = Window.size();
    PlacedMaximised = Window.isMaximized();
    PlayerSized = false;
    // Where Qt took the new scale on only while the window was being placed, and gave it its old size in
    // device pixels then, the placement is done again at the scale that it has now.
    const bool qtResizedIt = IsQtsResizeForNewScale(PlacedSize);
    if (qtResizedIt) {
        DeviceSizeBefore = QSizeF();
    }
    if (qtResizedIt || Window.devicePixelRatioF() != scaleAsked ||
        Window.devicePixelRatioF() != ScaleBefore) {
        ScaleBefore = Window.devicePixelRatioF();
        PlaceWhenSettled();
    }
}

void TScreenFollower::FollowScreen(QScreen* screen) {
    // Only the changes of the screen that the window is on count.
    if (WatchedScreen != nullptr) {
        disconnect(WatchedScreen, nullptr, this, nullptr);
    }
    WatchedScreen = screen;
    if (screen != nullptr) {
        connect(screen, &QScreen::availableGeometryChanged, this, &TScreenFollower::PlaceWhenSettled);
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &TScreenFollower::PlaceWhenSettled);
    }
}

void TScreenFollower::PlaceWhenSettled() {
    if (!PlayerSized && !Settling.isActive()) {
        Settling.start();
    }
}

bool TScreenFollower::IsQtsResizeForNewScale(const QSize& size) const {
    const QSizeF deviceSize = QSizeF(size) * Window.devicePixelRatioF();
    return std::abs(deviceSize.width() - DeviceSizeBefore.width()) <= Window.devicePixelRatioF() &&
           std::abs(deviceSize.height() - DeviceSizeBefore.height()) <= Window.devicePixelRatioF();
}

bool TScreenFollower::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &Window || PlacedSize.isEmpty() || Placing) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        || event->type() == QEvent::DevicePixelRatioChange
#endif
    ) {
        // Qt tells the window of its new screen or scale only once it has taken them on.
        PlaceWhenSettled();
    } else if (event->type() == QEvent::Resize && (Window.devicePixelRatioF() != ScaleBefore ||
                                                   Window.windowHandle()->screen() != WatchedScreen)) {
        // A resize with a new scale or on a new screen, before or after Qt tells of them, is Qt's: Qt 6.8
        // gives the window its old size in device pixels on the new screen before it tells of the screen.
        ScaleBefore = Window.devicePixelRatioF();
        PlaceWhenSettled();
    } else if (event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        // A maximised window's size is the window manager's; restoring it is the player's, as a change of
        // state.
        if (size == PlacedSize || PlacedMaximised || Window.isMaximized()) {
            return QObject::eventFilter(watched, event);
        }
        if (IsQtsResizeForNewScale(size)) {
            DeviceSizeBefore = QSizeF();
            PlaceWhenSettled();
        } else if (!Settling.isActive()) {
            PlayerSized = true;
        }
    } else if (event->type() == QEvent::WindowStateChange && !Settling.isActive() &&
               Window.isMaximized() != PlacedMaximised) {
        PlayerSized = true;
    }
    return QObject::eventFilter(watched, event);
}
