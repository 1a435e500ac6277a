// SPDX-License-Identifier: MIT
#include "line_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <limits>
#include <utility>

#include "dropped_copy.h"
#include "fitting_text.h"

namespace {

// Where the box's selection begins and ends; both at the cursor where there is none.
std::pair<qsizetype, qsizetype> Selection(const QLineEdit& box) {
    const qsizetype start = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
    return {start, start + box.selectedText().size()};
}

}  // namespace

TLineEdit::TLineEdit(QWidget* parent) : QLineEdit(parent) {
    QLineEdit::setMaxLength(std::numeric_limits<int>::max());
}

qsizetype TLineEdit::Room() const {
    const auto [start, end] = Selection(*this);
    return quillory::Room(MaxLength, text(), start, end);
}

void TLineEdit::Paste(QClipboard::Mode mode) {
    // Read once, never again through QLineEdit::paste: an owner that serves the clipboard only once would
    // leave a second read with nothing, and the selection replaced by it.
    InsertFitting(QGuiApplication::clipboard()->text(mode));
}

void TLineEdit::BeginUndoStep() {
    // Qt's line edit begins a new undo step where its cursor moves, as its own paste does; a move away and
    // back keeps the inserted text from joining the typing before it. Replacing a selection begins one
    // anyway.
    if (hasSelectedText()) {
        return;
    }
    if (cursorPosition() > 0) {
        cursorBackward(false);
        cursorForward(false);
    } else if (cursorPosition() < text().size()) {
        cursorForward(false);
        cursorBackward(false);
    }
}

void TLineEdit::InsertFitting(const QString& text) {
    const QString kept = quillory::FittingText(text, Room());
    // Where nothing of the text fits, or there is none, the selection stays too.
    if (!kept.isEmpty()) {
        BeginUndoStep();
        insert(kept);
    }
    if (kept.size() < text.size()) {
        emit textCut();
    }
}

void TLineEdit::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        Paste(QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (quillory::TypesText(*event, false) && quillory::CharacterCount(event->text()) > Room()) {
        InsertFitting(event->text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    const auto [start, end] = Selection(*this);
    const auto cut = quillory::FittingCommit(*event, MaxLength, text(), start, end);
    QLineEdit::inputMethodEvent(cut ? cut.get() : event);
    if (cut) {
        emit textCut();
    }
}

void TLineEdit::dropEvent(QDropEvent* event) {
    if (isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // Read once. Whatever its action and wherever it comes from, a drop goes in at the pointer and replaces
    // nothing: Qt's line edit keeps its selection when the drop comes from the box itself, even as a move,
    // and a move from elsewhere deletes the text from its source only after the drop.
    const QString dropped = event->mimeData()->text();
    QMimeData own;
    own.setText(quillory::FittingText(dropped, quillory::Room(MaxLength, text(), 0, 0)));
    const bool cut = own.text().size() < dropped.size();
    if (!cut || !own.text().isEmpty()) {
        quillory::DropCopy(*event, own, cut, [this](QDropEvent* copy) { QLineEdit::dropEvent(copy); });
    } else {
        event->ignore();
    }
    if (cut) {
        emit textCut();
    }
}

void TLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection on systems that have one, X11 among them.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The clipboard is read once, before Qt's menu reads it to enable its Paste: the menu's Paste inserts
    // this copy, whatever the clipboard's owner serves the second time.
    const QString clipboard = QGuiApplication::clipboard()->text();
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste, known by QLineEdit's own words for it, before the tab and its shortcut.
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) {
            action->disconnect(this);
            action->setEnabled(!clipboard.isEmpty());
            connect(action, &QAction::triggered, this, [this, clipboard] { InsertFitting(clipboard); });
        }
    }
    menu->popup(event->globalPos());
}
