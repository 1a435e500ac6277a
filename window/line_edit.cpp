#include "line_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

#include "fitting_text.h"

TLineEdit::TLineEdit(QWidget* parent) : QLineEdit(parent) {}

qsizetype TLineEdit::Room() const {
    return std::max<qsizetype>(0, maxLength() - (text().size() - selectedText().size()));
}

void TLineEdit::Paste(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (pasted.size() <= Room()) {
        if (mode == QClipboard::Clipboard) {
            paste();
        } else {
            insert(pasted);
        }
        return;
    }
    InsertCut(pasted);
}

void TLineEdit::BeginUndoStep() {
    // Qt's line edit begins a new undo step where its cursor moves, as its own paste does; a move away and
    // back keeps the cut text from joining the typing before it. Replacing a selection begins one anyway.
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

void TLineEdit::InsertCut(const QString& text) {
    BeginUndoStep();
    const QString fitting = quillory::FittingText(text, Room());
    if (!fitting.isEmpty()) {
        insert(fitting);
    }
    emit textCut();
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
    // Keys that type text: any but a control character. Shortcuts, movement, Delete and Backspace pass
    // straight on.
    const QString typed = event->text();
    const bool types = !typed.isEmpty() && typed.at(0).category() != QChar::Other_Control &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (types && typed.size() > Room()) {
        InsertCut(typed);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (auto cut = quillory::FittingCommit(*event, Room())) {
        QLineEdit::inputMethodEvent(cut.get());
        emit textCut();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TLineEdit::dropEvent(QDropEvent* event) {
    // A drop goes in at the pointer and replaces nothing.
    const QString dropped = event->mimeData()->text();
    const qsizetype room = std::max<qsizetype>(0, maxLength() - text().size());
    if (isReadOnly() || event->source() == this || dropped.size() <= room) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData fitting;
    fitting.setText(quillory::FittingText(dropped, room));
    QDropEvent cut(event->position(), event->possibleActions(), &fitting, event->buttons(),
                   event->modifiers(), event->type());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
    emit textCut();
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
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste, known by QLineEdit's own words for it, before the tab and its shortcut.
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) {
            action->disconnect(this);
            connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
        }
    }
    menu->popup(event->globalPos());
}
