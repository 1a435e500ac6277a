// SPDX-License-Identifier: MIT
#include "multi_line_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include "dropped_copy.h"
#include "fitting_text.h"

TMultiLineEdit::TMultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {}

QString TMultiLineEdit::Held() const {
    return document()->toRawText();
}

qsizetype TMultiLineEdit::Room() const {
    const QTextCursor cursor = textCursor();
    return quillory::Room(MaxLength, Held(), cursor.selectionStart(), cursor.selectionEnd());
}

bool TMultiLineEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void TMultiLineEdit::insertFromMimeData(const QMimeData* source) {
    // The text is read once and the rest works on a copy: an owner that serves the clipboard only once, or
    // goes away while it is read, would leave a second read with nothing, or with data already freed.
    if (source == nullptr || !source->hasText()) {
        return;
    }
    const QString text = source->text();
    const QString kept = quillory::FittingText(text, Room());
    // Where nothing of the text fits, or there is none, the selection stays too.
    InsertAsOneStep(kept.size() < text.size(), [this, &kept] {
        if (!kept.isEmpty()) {
            QMimeData own;
            own.setText(kept);
            QPlainTextEdit::insertFromMimeData(&own);
        }
    });
}

void TMultiLineEdit::dropEvent(QDropEvent* event) {
    // A move within the box, whose drags start from its viewport, takes the dragged selection away before
    // it goes back in, so it always fits, and insertFromMimeData cuts it all the same. Any other drop, a
    // copy or a link within the box or whatever comes from elsewhere, goes in at the pointer and replaces
    // nothing; where it is cut, it copies.
    const bool movedWithin = event->source() == viewport() && event->dropAction() == Qt::MoveAction;
    if (isReadOnly() || movedWithin || !event->mimeData()->hasText()) {
        QPlainTextEdit::dropEvent(event);
        return;
    }
    QMimeData own;
    own.setText(event->mimeData()->text());
    const bool cut = quillory::CharacterCount(own.text()) > quillory::Room(MaxLength, Held(), 0, 0);
    quillory::DropCopy(*event, own, cut, [this](QDropEvent* copy) { QPlainTextEdit::dropEvent(copy); });
}

void TMultiLineEdit::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly() && quillory::TypesText(*event, true) &&
        quillory::CharacterCount(event->text()) > Room()) {
        const QString fitting = quillory::FittingText(event->text(), Room());
        InsertAsOneStep(true, [this, &fitting] {
            if (!fitting.isEmpty()) {
                textCursor().insertText(fitting);
            }
        });
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMultiLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QTextCursor cursor = textCursor();
    const auto cut =
        quillory::FittingCommit(*event, MaxLength, Held(), cursor.selectionStart(), cursor.selectionEnd());
    InsertAsOneStep(cut != nullptr,
                    [this, &cut, event] { QPlainTextEdit::inputMethodEvent(cut ? cut.get() : event); });
}

void TMultiLineEdit::InsertAsOneStep(bool cut, const std::function<void()>& insert) {
    QTextCursor step(document());
    step.beginEditBlock();
    insert();
    if (cut) {
        emit textCut();
    }
    step.endEditBlock();
}
