// Keyboard Shortcuts: every command of the menus with its keys, read from the commands themselves, so that
// the list shows whatever keys the platform gave them. A window of its own beside the game, as How to Play
// is, which takes the commands on so that their keys work while it has the focus.
#pragma once

#include <QDialog>
#include <QList>

class QAction;

class TShortcutsDialog : public QDialog {
    Q_OBJECT

public:
    TShortcutsDialog(const QList<QAction*>& commands, QWidget* parent = nullptr);
};
