#include "statement_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

#include "fitting_text.h"

TStatementEdit::TStatementEdit(QWidget* parent) : QPlainTextEdit(parent) {}

qsizetype TStatementEdit::Room() const {
    const QTextCursor cursor = textCursor();
    // The document's count includes the paragraph separator that ends it.
    const qsizetype held = document()->characterCount() - 1;
    return std::max<qsizetype>(0, MaxLength - (held - (cursor.selectionEnd() - cursor.selectionStart())));
}

void TStatementEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText() || source->text().size() <= Room()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData fitting;
    fitting.setText(quillory::FittingText(source->text(), Room()));
    QPlainTextEdit::insertFromMimeData(&fitting);
    emit textCut();
}

void TStatementEdit::keyPressEvent(QKeyEvent* event) {
    // Keys that type text: any but a control character, and Return's line break. Shortcuts, movement,
    // Delete and Backspace pass straight on.
    const QString typed = event->text();
    const bool types = !typed.isEmpty() &&
                       (typed.at(0).category() != QChar::Other_Control || typed == QLatin1String("\r")) &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !isReadOnly();
    if (types && typed.size() > Room()) {
        const QString fitting = quillory::FittingText(typed, Room());
        if (!fitting.isEmpty()) {
            textCursor().insertText(fitting);
        }
        emit textCut();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TStatementEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (auto cut = quillory::FittingCommit(*event, Room())) {
        QPlainTextEdit::inputMethodEvent(cut.get());
        emit textCut();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}
