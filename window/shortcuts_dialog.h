// SPDX-License-Identifier: MIT
// Keyboard Shortcuts: every command of the menus with its keys, read from the commands themselves, so that
// the list shows whatever keys the platform gave them, and after them the window's other keys, such as F10
// and the buttons' mnemonics, each read from what it belongs to. A window of its own beside the game, as How
// to Play is, which takes the commands on so that their keys work while it has the focus.
#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <utility>

class QAction;

class TShortcutsDialog : public QDialog {
    Q_OBJECT

public:
    // What a key does, as the list names it, and the key.
    using TOtherKey = std::pair<QString, QKeySequence>;

    TShortcutsDialog(const QList<QAction*>& commands, const QList<TOtherKey>& otherKeys,
                     QWidget* parent = nullptr);
};
