// SPDX-License-Identifier: MIT
// A one-line box that holds at most maxLength() characters, counted as fitting_text.h counts them (an emoji
// is one), and cuts on whole characters. A paste (keyboard, menu or middle button), a drop, typing or an
// input-method commit that would go past the limit takes as much as fits without splitting a surrogate pair,
// as one step that undo takes back, and textCut() says so; what the box held stays as it was. A paste or a
// drop reads its data once, whoever serves it. QLineEdit's own limit, which counts UTF-16 code units and
// would cut a box of emoji at half its characters, is set out of reach: this rule is the only one.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QRect>

class TLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TLineEdit(QWidget* parent = nullptr);

    // In place of QLineEdit's, which count code units.
    [[nodiscard]] int maxLength() const { return MaxLength; }
    void setMaxLength(int length) { MaxLength = length; }

    // Where the character at the offset is drawn, in the box's coordinates; none for an offset outside the
    // text.
    [[nodiscard]] QRect CharacterRect(int offset) const;

signals:
    void textCut();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // How many more characters fit once the selection, which new text replaces, is gone.
    [[nodiscard]] qsizetype Room() const;
    // Pastes the clipboard's text, read once, cut to fit.
    void Paste(QClipboard::Mode mode);
    // Makes what is inserted next an undo step of its own.
    void BeginUndoStep();
    // Inserts the part of text that fits, in an undo step of its own, and says so where the rest was left
    // out.
    void InsertFitting(const QString& text);

    int MaxLength = 32767;
};
