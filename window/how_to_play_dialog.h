// SPDX-License-Identifier: MIT
// How to Play: the puzzle's rules, as the engine words them, in a dialog of their own beside the window,
// which stays in play while it is open, and a Close button. The dialog is as large as its text needs at the
// width of about 70 characters, within the screen, where a scroll bar reaches the rest; it takes on the
// window's commands, so that their keys work while it has the focus.
#pragma once

#include <QDialog>
#include <QList>

class QAction;
class QDialogButtonBox;
class QLabel;
class QScrollArea;

class THowToPlayDialog : public QDialog {
    Q_OBJECT

public:
    explicit THowToPlayDialog(const QList<QAction*>& commands, QWidget* parent = nullptr);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Sizes the dialog to its text, where the screen holds it.
    void FitToText();

    QLabel* Rules;
    QScrollArea* Scroller;
    QDialogButtonBox* Buttons;
};
