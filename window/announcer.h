// SPDX-License-Identifier: MIT
// Says a text to assistive technology whatever has the focus, as a web page's live region does: an object of
// the accessible role Notification that shows itself anew with each text, which screen readers present
// whatever they are reading (Orca does, as AT-SPI's "notification"), and whose name, changed first, other
// clients can follow. Hidden from sight, with no size and nothing drawn, but not from assistive technology.
// Qt 6.4 has no announcement of its own, and its AT-SPI bridge drops QAccessible::Alert events.
#pragma once

#include <QString>
#include <QWidget>

class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* parent = nullptr);

    // Says the text; an empty text says nothing.
    void Announce(const QString& text);
    // What was said last.
    [[nodiscard]] QString Announcement() const { return Said; }

private:
    QString Said;
};
