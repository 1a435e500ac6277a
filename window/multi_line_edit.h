// SPDX-License-Identifier: MIT
// A plain text box that holds at most maxLength() characters, counted as fitting_text.h counts them (an emoji
// is one), as TLineEdit does for one line, and cuts on whole characters: the statement, the instructions and
// the answers. A paste (keyboard, menu or middle button), a drop, typing (Return's line break included) or an
// input-method commit that would go past it takes as much as fits without splitting a surrogate pair, as one
// step that undo takes back, and textCut() says so, within that step; what the box held stays as it was. A
// paste or a drop reads its data once, whoever serves it.
#pragma once

#include <QPlainTextEdit>

#include <functional>

class TMultiLineEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TMultiLineEdit(QWidget* parent = nullptr);

    [[nodiscard]] int maxLength() const { return MaxLength; }
    void setMaxLength(int length) { MaxLength = length; }

signals:
    void textCut();

protected:
    // Every paste and drop comes here, Qt's text control's own among them.
    // Whether a paste or a drop has text, told by its formats alone, so that the text is read only where it
    // goes in.
    [[nodiscard]] bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // The box's text, a paragraph separator (U+2029) between its lines, at the cursor's positions.
    [[nodiscard]] QString Held() const;
    // How many more characters fit once the selection, which new text replaces, is gone.
    [[nodiscard]] qsizetype Room() const;

    // Runs the insertion as one undo step, and says textCut() within it where the text was cut, so that
    // what the signal's receiver adds to the box goes with the insertion.
    void InsertAsOneStep(bool cut, const std::function<void()>& insert);

    int MaxLength = 32767;
};
