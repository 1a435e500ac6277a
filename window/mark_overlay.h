// SPDX-License-Identifier: MIT
// A guess box's verdict mark, for the eye alone: drawn over the box's trailing end after the box has drawn
// itself, with the box's text kept clear of it. It is no widget, so nothing of it enters the accessible tree,
// where the box's description says the verdict; QLineEdit's own action icons are child widgets, which Qt's
// accessibility always lists as the box's children.
#pragma once

#include <QIcon>
#include <QObject>

class QLineEdit;

class TMarkOverlay : public QObject {
    Q_OBJECT

public:
    // Draws over `box`, and goes with it.
    explicit TMarkOverlay(QLineEdit* box);

    // Shows the mark, or none for a null icon; the box's text takes back the mark's room.
    void Show(const QIcon& mark);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the mark goes, in the box's coordinates: the place QLineEdit gives an action's icon.
    [[nodiscard]] QRect Place() const;

    QLineEdit* Box;
    QIcon Mark;
};
