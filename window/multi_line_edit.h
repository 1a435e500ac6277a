// The statement's box: a plain text box that holds at most maxLength() characters (UTF-16 code units), as
// QLineEdit does for one line, and cuts on whole characters. A paste, a drop, typing (Return's line break
// included) or an input-method commit that would go past it takes as much as fits without splitting a
// surrogate pair, as one step that undo takes back, and textCut() says so; what the box held stays as it was.
#pragma once

#include <QPlainTextEdit>

class TStatementEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TStatementEdit(QWidget* parent = nullptr);

    [[nodiscard]] int maxLength() const { return MaxLength; }
    void setMaxLength(int length) { MaxLength = length; }

signals:
    void textCut();

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How many more characters fit once the selection, which new text replaces, is gone.
    [[nodiscard]] qsizetype Room() const;

    int MaxLength = 32767;
};
