// SPDX-License-Identifier: MIT
#include "line_edit.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <limits>
#include <utility>

#include "accessible_factory.h"
#include "dropped_copy.h"
#include "fitting_text.h"

namespace {

// The box as assistive technology reads it: its text, cursor and selection, as Qt's own interface for a line
// edit gives them, with the whole text as one run of attributes. Qt's gives a run of no characters at every
// offset, from which a screen reader that reads a line by its runs (Orca) reads the box short: "si" for
// "six", nothing for "0". A box that shows its text otherwise than as typed (a password's) reads as empty.
class TLineEditAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    explicit TLineEditAccessible(TLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    [[nodiscard]] void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return Shown();
        }
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value) {
            Box()->setText(text);
        } else {
            QAccessibleWidget::setText(kind, text);
        }
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Box()->isReadOnly();
        state.editable = !Box()->isReadOnly();
        state.passwordEdit = Box()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        state.hasPopup = Box()->contextMenuPolicy() != Qt::NoContextMenu &&
                         Box()->contextMenuPolicy() != Qt::PreventContextMenu;
        return state;
    }

    // The text interface.
    [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // The box has one look for all of its text: one run, which holds every offset of the text and the one
        // after its end, where the cursor stands after typing.
        const int length = characterCount();
        if (offset < 0 || offset > length) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = length;
        return {};
    }

    [[nodiscard]] QString text(int startOffset, int endOffset) const override {
        return startOffset <= endOffset ? Shown().mid(startOffset, endOffset - startOffset) : QString();
    }

    [[nodiscard]] int characterCount() const override { return int(Shown().size()); }
    [[nodiscard]] int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    [[nodiscard]] int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && Box()->hasSelectedText()) {
            *startOffset = Box()->selectionStart();
            *endOffset = Box()->selectionEnd();
        }
    }

    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            Box()->deselect();
        }
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            Box()->setSelection(startOffset, endOffset - startOffset);
        }
    }

    [[nodiscard]] QRect characterRect(int offset) const override {
        const QRect character = Box()->CharacterRect(offset);
        return character.isNull() ? QRect()
                                  : QRect(Box()->mapToGlobal(character.topLeft()), character.size());
    }

    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override {
        Box()->setCursorPosition(endIndex);
        Box()->setCursorPosition(startIndex);
    }

    // The editable text interface, which goes through the box's own text.
    void deleteText(int startOffset, int endOffset) override {
        Box()->setText(Box()->text().remove(startOffset, endOffset - startOffset));
    }

    void insertText(int offset, const QString& text) override {
        Box()->setText(Box()->text().insert(offset, text));
    }

    void replaceText(int startOffset, int endOffset, const QString& text) override {
        Box()->setText(Box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    [[nodiscard]] TLineEdit* Box() const { return static_cast<TLineEdit*>(widget()); }

    // The text as the box shows it to be read: none where it hides what was typed.
    [[nodiscard]] QString Shown() const {
        return Box()->echoMode() == QLineEdit::Normal ? Box()->text() : QString();
    }
};

// Where the box's selection begins and ends; both at the cursor where there is none.
std::pair<qsizetype, qsizetype> Selection(const QLineEdit& box) {
    const qsizetype start = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
    return {start, start + box.selectedText().size()};
}

}  // namespace

TLineEdit::TLineEdit(QWidget* parent) : QLineEdit(parent) {
    quillory::InstallAccessibleInterface<TLineEdit, TLineEditAccessible>();
    QLineEdit::setMaxLength(std::numeric_limits<int>::max());
}

QRect TLineEdit::CharacterRect(int offset) const {
    const QString shown = displayText();
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    // Either half of a surrogate pair lies where the whole character does.
    int first = offset;
    if (shown.at(first).isLowSurrogate() && first > 0 && shown.at(first - 1).isHighSurrogate()) {
        --first;
    }
    const int length =
        first + 1 < shown.size() && shown.at(first).isHighSurrogate() && shown.at(first + 1).isLowSurrogate()
            ? 2
            : 1;
    // Measured from the cursor, which the box places wherever its text has scrolled to.
    const QFontMetrics metrics(font());
    const QRect cursor = cursorRect();
    const int left = cursor.center().x() + metrics.horizontalAdvance(shown.left(first)) -
                     metrics.horizontalAdvance(shown.left(cursorPosition()));
    return {left, cursor.top(), metrics.horizontalAdvance(shown.mid(first, length)), cursor.height()};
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
