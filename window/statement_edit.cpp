#include "statement_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

TStatementEdit::TStatementEdit(QWidget* parent) : QPlainTextEdit(parent) {}

int TStatementEdit::Room() const {
    const QTextCursor cursor = textCursor();
    // The document's count includes the paragraph separator that ends it.
    const int held = document()->characterCount() - 1;
    return std::max(0, MaxLength - (held - (cursor.selectionEnd() - cursor.selectionStart())));
}

QString TStatementEdit::Fitting(const QString& text) const {
    qsizetype length = std::min<qsizetype>(text.size(), Room());
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate()) {
        --length;
    }
    return text.left(length);
}

void TStatementEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText() || source->text().size() <= Room()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData fitting;
    fitting.setText(Fitting(source->text()));
    QPlainTextEdit::insertFromMimeData(&fitting);
    emit textCut();
}

void TStatementEdit::keyPressEvent(QKeyEvent* event) {
    // Keys that type text, Return's line break included; shortcuts and movement pass straight on.
    const QString typed = event->text();
    const bool types = !typed.isEmpty() && (typed.at(0).isPrint() || typed == QLatin1String("\r")) &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !isReadOnly();
    if (types && typed.size() > Room()) {
        emit textCut();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TStatementEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().size() > Room()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(Fitting(event->commitString()), event->replacementStart(),
                            event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        emit textCut();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}
