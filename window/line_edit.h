// A one-line box that holds at most maxLength() characters (UTF-16 code units) and cuts on whole
// characters. A paste (keyboard, menu or middle button), a drop, typing or an input-method commit that would
// go past the limit takes as much as fits without splitting a surrogate pair, as one step that undo takes
// back, and textCut() says so; what the box held stays as it was. A paste or a drop reads its data once,
// whoever serves it. Qt's own cut, which counts code units alone, never comes into play.
#pragma once

#include <QClipboard>
#include <QLineEdit>

class TLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TLineEdit(QWidget* parent = nullptr);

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
};
