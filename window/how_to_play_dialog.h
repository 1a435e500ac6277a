// How to Play: the puzzle's rules, as the engine words them, in a dialog of their own beside the window,
// which stays in play while it is open, and a Close button.
#pragma once

#include <QDialog>

class THowToPlayDialog : public QDialog {
    Q_OBJECT

public:
    explicit THowToPlayDialog(QWidget* parent = nullptr);
};
