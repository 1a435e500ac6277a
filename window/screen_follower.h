// SPDX-License-Identifier: MIT
// The window follows its screen: moved to a screen of another scale or size, or when the size or scale of its
// screen changes, it is placed again by the rule that it opened with, unless the player has resized,
// maximised or restored it since it was last placed. Qt finishes its own handling of a move before the
// window is placed again: the placement waits for the events in hand, as Qt 6.8 gives the window its old size
// in device pixels after telling of the new screen. A resize that keeps the placed size in device pixels at
// the new scale is Qt's, never the player's, and is followed by the placement again.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QSizeF>
#include <QTimer>

#include <functional>

class QScreen;
class QWidget;

class TScreenFollower : public QObject {
    Q_OBJECT

public:
    // place puts the window where the rule says, at its size and state for the screen it is on.
    TScreenFollower(QWidget& window, std::function<void()> place);

    // Places the window now, and from then on whenever its screen changes, as long as the player leaves its
    // size and state as placed.
    void Place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowScreen(QScreen* screen);
    // Places the window again once the events in hand are handled, unless the player has sized it.
    void PlaceWhenSettled();
    // Whether the size is the one that the window had on the screen before, in device pixels: Qt's doing
    // after a change of screen, whenever it comes.
    [[nodiscard]] bool IsQtsResizeForNewScale(const QSize& size) const;

    QWidget& Window;
    std::function<void()> PlaceWindow;
    QTimer Settling;                  // runs from a change of screen until the window is placed again
    QPointer<QScreen> WatchedScreen;  // the screen whose changes place the window again
    bool Placing = false;             // while the placement sets the window's size and state
    bool PlayerSized = false;         // resized, maximised or restored by the player since the last placement
    QSize PlacedSize;                 // the size that the last placement gave the window
    bool PlacedMaximised = false;
    qreal ScaleBefore = 1;    // the scale of the screen that the window is on, until it moves
    QSizeF DeviceSizeBefore;  // its size in device pixels on the screen before, after a move
};
