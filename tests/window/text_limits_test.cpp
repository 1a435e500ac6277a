// SPDX-License-Identifier: MIT
#include <QClipboard>
#include <QDrag>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

#include "form1_fixture.h"
#include "line_edit.h"
#include "multi_line_edit.h"

namespace {

// The eight boxes that take text, each with its limit's kind.
const std::pair<const char*, quillory::TInputBox> TextBoxes[] = {
    {"Memo1", quillory::TInputBox::Statement}, {"Memo2", quillory::TInputBox::Instructions},
    {"Memo3", quillory::TInputBox::Answers},   {"Edit1", quillory::TInputBox::Letter1},
    {"Edit2", quillory::TInputBox::Letter2},   {"Edit3", quillory::TInputBox::Guess1},
    {"Edit4", quillory::TInputBox::Guess2},    {"Edit5", quillory::TInputBox::Guess3},
};

// Data that its owner serves once, as a program that puts it on the clipboard and quits after one request
// does: every read after the first finds nothing.
class TServedOnce : public QMimeData {
protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override {
        if (served) {
            return {};
        }
        QVariant data = QMimeData::retrieveData(format, type);
        served = !data.isNull();
        return data;
    }

private:
    mutable bool served = false;
};

// The first `characters` characters of text, each code point one, an emoji among them, and a lone surrogate
// one too.
QString FirstCharacters(const QString& text, qsizetype characters) {
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < characters && end < text.size(); ++taken) {
        const bool pair =
            text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

// The widget that takes a box's mouse and drop events: a multi-line box's viewport, or the box.
QWidget* PointerReceiver(QWidget* box) {
    auto* multiLine = qobject_cast<QPlainTextEdit*>(box);
    return multiLine != nullptr ? multiLine->viewport() : box;
}

// Drags the data over the box's bottom right corner and drops it there, as the actions offered; the drop
// as the box has answered it.
struct TDropAnswer {
    bool accepted;
    Qt::DropAction action;
};
TDropAnswer DropNearTheEnd(QWidget* box, const QMimeData& data, Qt::DropActions actions,
                           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* receiver = PointerReceiver(box);
    const QPoint at(receiver->width() - 4, receiver->height() - 4);
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(receiver, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(receiver, &move);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(receiver, &drop);
    return {drop.isAccepted(), drop.dropAction()};
}

constexpr Qt::DropActions AllDropActions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// Drags the text from the box, as the box's own drag does (a multi-line box's from its viewport), offering
// every action, and drops it near the box's end with the modifiers held; the drop as the box has answered
// it. None where the platform's drag ends at once, before any drop can come, as the offscreen platform's
// does.
std::optional<TDropAnswer> DragWithinTheBox(QWidget* box, const QString& text,
                                            Qt::KeyboardModifiers modifiers) {
    QWidget* source = PointerReceiver(box);
    auto* drag = new QDrag(source);
    auto* data = new QMimeData;
    data->setText(text);
    drag->setMimeData(data);
    std::optional<TDropAnswer> answer;
    QTimer duringTheDrag;
    duringTheDrag.setSingleShot(true);
    QObject::connect(&duringTheDrag, &QTimer::timeout, [&] {
        answer = DropNearTheEnd(box, *data, AllDropActions, modifiers);
        // The drop is done; Escape ends the drag, so that no second drop comes.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(source, &escape);
    });
    duringTheDrag.start(0);
    drag->exec(AllDropActions);
    duringTheDrag.stop();
    return answer;
}

// Opens the box's context menu from the keyboard and picks its Paste.
void PasteFromTheMenu(QWidget* box) {
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(box, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        paste = action->text().startsWith(QLatin1String("&Paste")) ? action : paste;
    }
    QVERIFY(paste != nullptr);
    paste->trigger();
    menu->close();
}

// Empty where the texts are the same; else where they part, briefly, for a failure's message.
QString Difference(const QString& shown, const QString& expected) {
    if (shown == expected) {
        return {};
    }
    qsizetype at = 0;
    while (at < shown.size() && at < expected.size() && shown.at(at) == expected.at(at)) {
        ++at;
    }
    return QStringLiteral("%1 characters shown, %2 expected; from %3: \"%4\" against \"%5\"")
        .arg(shown.size())
        .arg(expected.size())
        .arg(at)
        .arg(shown.mid(at, 20), expected.mid(at, 20));
}

QString TextOf(QWidget* box) {
    auto* multiLine = qobject_cast<QPlainTextEdit*>(box);
    return multiLine != nullptr ? multiLine->toPlainText() : qobject_cast<QLineEdit*>(box)->text();
}

}  // namespace

class TTextLimitsTest : public TForm1Fixture {
    Q_OBJECT

private slots:
    void aTextLongerThanABoxHoldsIsCut_data();
    void aTextLongerThanABoxHoldsIsCut();
    void aPasteOrADropIsReadOnce_data();
    void aPasteOrADropIsReadOnce();
    void aDropObeysTheLimitWhateverItsAction_data();
    void aDropObeysTheLimitWhateverItsAction();
    void solveAfterATenMegabytePaste();
    void statementFollowsTheWrapRule();
};

void TTextLimitsTest::aTextLongerThanABoxHoldsIsCut_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<quillory::TInputBox>("kind");
    // paste, menu paste, typing, Return, Alt or AltGr with the text, an input method's commit (and a new
    // preedit), a preedit alone, or drop
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("heldCharacters");  // in the box before
    QTest::addColumn<int>("replaced");  // of those, at the end: selected, or an input method's correction
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("kept");  // characters of the inserted text that the box takes, an emoji one
    using quillory::LongestLineText;
    using quillory::LongestStatement;
    using quillory::TInputBox;
    // Seven characters a piece, the last an emoji, two UTF-16 code units. Nine characters held leave room for
    // a whole number of pieces and six more, so the cut falls just before an emoji, as it does between the
    // letters and emoji that alternate in `mixed`.
    const QString piece = QStringLiteral("123456\U0001F600");
    const QString emoji = QStringLiteral("\U0001F600");
    const QString mixed = QStringLiteral("a\U0001F600");
    for (const auto& [box, kind] : TextBoxes) {
        const int limit = quillory::LongestText(kind);
        QTest::addRow("%s, a paste far over the limit", box)
            << box << kind << "paste" << 9 << 0 << piece.repeated(3 * limit / 7) << limit - 9;
        QTest::addRow("%s, a paste that exactly fits", box)
            << box << kind << "paste" << 9 << 0 << QString(limit - 9, 'x') << limit - 9;
        QTest::addRow("%s, filled to its limit with emoji", box)
            << box << kind << "paste" << 1 << 1 << emoji.repeated(limit) << limit;
        QTest::addRow("%s, one emoji more than its limit", box)
            << box << kind << "paste" << 1 << 1 << emoji.repeated(limit + 1) << limit;
        QTest::addRow("%s, letters and emoji one more than its room", box)
            << box << kind << "paste" << 9 << 0 << FirstCharacters(mixed.repeated(limit), limit - 8)
            << limit - 9;
        QTest::addRow("%s, a paste over a selection in a full box", box)
            << box << kind << "paste" << limit << 4 << "abc" + emoji + "d" << 4;
        QTest::addRow("%s, an input method's correction in a full box", box)
            << box << kind << "input method" << limit << 2 << "xy" << 2;
        QTest::addRow("%s, the last letter that fits typed", box)
            << box << kind << "typing" << limit - 1 << 0 << "x" << 1;
    }
    QTest::newRow("Memo1, a paste that fits")
        << "Memo1" << TInputBox::Statement << "paste" << 9 << 0 << QString(1000, 'x') << 1000;
    QTest::newRow("Edit5, a paste that fits")
        << "Edit5" << TInputBox::Guess3 << "paste" << 9 << 0 << QString(4000, 'x') << 4000;
    QTest::newRow("Memo1, the menu's paste") << "Memo1" << TInputBox::Statement << "menu paste"
                                             << LongestStatement - 3 << 0 << "ab" + emoji + "d" << 3;
    QTest::newRow("Memo3, the menu's paste") << "Memo3" << TInputBox::Answers << "menu paste"
                                             << LongestStatement - 3 << 0 << "ab" + emoji + "d" << 3;
    QTest::newRow("Edit1, the menu's paste") << "Edit1" << TInputBox::Letter1 << "menu paste"
                                             << LongestLineText - 3 << 0 << "ab" + emoji + "d" << 3;
    QTest::newRow("Memo1, Return when full")
        << "Memo1" << TInputBox::Statement << "Return" << LongestStatement << 0 << "\n"
        << 0;
    QTest::newRow("Memo1, Return with a place left")
        << "Memo1" << TInputBox::Statement << "Return" << LongestStatement - 1 << 0 << "\n"
        << 1;
    QTest::newRow("Edit3, a letter typed when full")
        << "Edit3" << TInputBox::Guess1 << "typing" << LongestLineText << 0 << "x" << 0;
    QTest::newRow("Memo2, a letter typed when full")
        << "Memo2" << TInputBox::Instructions << "typing" << LongestStatement << 0 << "x" << 0;
    QTest::newRow("Memo1, an emoji typed into the last place")
        << "Memo1" << TInputBox::Statement << "typing" << LongestStatement - 1 << 0 << emoji << 1;
    QTest::newRow("Edit2, an emoji typed into the last place")
        << "Edit2" << TInputBox::Letter2 << "typing" << LongestLineText - 1 << 0 << emoji << 1;
    QTest::newRow("Memo3, an emoji typed when full")
        << "Memo3" << TInputBox::Answers << "typing" << LongestStatement << 0 << emoji << 0;
    QTest::newRow("Edit4, an emoji typed when full")
        << "Edit4" << TInputBox::Guess2 << "typing" << LongestLineText << 0 << emoji << 0;
    QTest::newRow("Memo1, an input method's commit")
        << "Memo1" << TInputBox::Statement << "input method" << LongestStatement - 2 << 0 << "abc" << 2;
    QTest::newRow("Edit4, an input method's commit") << "Edit4" << TInputBox::Guess2 << "input method"
                                                     << LongestLineText - 3 << 0 << "ab" + emoji + "c" << 3;
    QTest::newRow("Memo2, an input method's commit that exactly fits")
        << "Memo2" << TInputBox::Instructions << "input method" << LongestStatement - 3 << 0 << "abc" << 3;
    QTest::newRow("Edit1, an input method's commit that exactly fits")
        << "Edit1" << TInputBox::Letter1 << "input method" << LongestLineText - 3 << 0 << "abc" << 3;
    QTest::newRow("Memo3, an input method's correction one over, in a full box")
        << "Memo3" << TInputBox::Answers << "input method" << LongestStatement << 2 << "xyz" << 2;
    QTest::newRow("Edit2, an input method's correction one over, in a full box")
        << "Edit2" << TInputBox::Letter2 << "input method" << LongestLineText << 2 << "xyz" << 2;
    // Keys and input methods in a full box. Return types no line break into a one-line box, and says
    // nothing; Alt, and AltGr (Ctrl+Alt), type their letters in Qt's boxes, which the limit cuts.
    QTest::newRow("Edit1, Return when full")
        << "Edit1" << TInputBox::Letter1 << "Return" << LongestLineText << 0 << "" << 0;
    QTest::newRow("Memo2, Return when full")
        << "Memo2" << TInputBox::Instructions << "Return" << LongestStatement << 0 << "\n"
        << 0;
    QTest::newRow("Memo3, Return when full")
        << "Memo3" << TInputBox::Answers << "Return" << LongestStatement << 0 << "\n"
        << 0;
    QTest::newRow("Edit3, Alt+X when full")
        << "Edit3" << TInputBox::Guess1 << "Alt" << LongestLineText << 0 << "x" << 0;
    QTest::newRow("Memo1, Alt+X when full")
        << "Memo1" << TInputBox::Statement << "Alt" << LongestStatement << 0 << "x" << 0;
    QTest::newRow("Memo2, Alt+X into the last place")
        << "Memo2" << TInputBox::Instructions << "Alt" << LongestStatement - 1 << 0 << "x" << 1;
    QTest::newRow("Edit2, AltGr's @ when full")
        << "Edit2" << TInputBox::Letter2 << "AltGr" << LongestLineText << 0 << "@" << 0;
    QTest::newRow("Memo3, AltGr's @ when full")
        << "Memo3" << TInputBox::Answers << "AltGr" << LongestStatement << 0 << "@" << 0;
    // An input method's preedit is no text of the box's yet: a full box shows it and says nothing.
    QTest::newRow("Memo1, a preedit when full")
        << "Memo1" << TInputBox::Statement << "preedit" << LongestStatement << 0 << "" << 0;
    QTest::newRow("Edit4, a preedit when full")
        << "Edit4" << TInputBox::Guess2 << "preedit" << LongestLineText << 0 << "" << 0;
    // A correction that replaces the two characters before the cursor and goes on with a new preedit.
    QTest::newRow("Memo2, a correction with a preedit, one over, in a full box")
        << "Memo2" << TInputBox::Instructions << "input method and preedit" << LongestStatement << 2 << "xyz"
        << 2;
    QTest::newRow("Edit5, a correction with a preedit, one over, in a full box")
        << "Edit5" << TInputBox::Guess3 << "input method and preedit" << LongestLineText << 2 << "xyz" << 2;
    // A box that holds more than its limit, as a program may set it, has no room, not less than none.
    QTest::newRow("Memo1, a paste into a box over its limit")
        << "Memo1" << TInputBox::Statement << "paste" << LongestStatement + 3 << 0 << "abc" << 0;
    QTest::newRow("Edit1, a paste into a box over its limit")
        << "Edit1" << TInputBox::Letter1 << "paste" << LongestLineText + 3 << 0 << "abc" << 0;
    QTest::newRow("Memo3, an input method's correction in a box over its limit")
        << "Memo3" << TInputBox::Answers << "input method" << LongestStatement + 3 << 2 << "xy" << 0;
    QTest::newRow("Edit3, an input method's correction in a box over its limit")
        << "Edit3" << TInputBox::Guess1 << "input method" << LongestLineText + 3 << 2 << "xy" << 0;
    // A lone low surrogate is a character of its own, after a letter as much as anywhere.
    const QString lone = QString(QChar(0xdc00));
    QTest::newRow("Memo2, letters about a lone low surrogate, one over the room")
        << "Memo2" << TInputBox::Instructions << "paste" << LongestStatement - 2 << 0 << "a" + lone + "b"
        << 2;
    QTest::newRow("Edit2, letters about a lone low surrogate, one over the room")
        << "Edit2" << TInputBox::Letter2 << "paste" << LongestLineText - 2 << 0 << "a" + lone + "b" << 2;
    QTest::newRow("Edit4, a lone low surrogate when full")
        << "Edit4" << TInputBox::Guess2 << "paste" << LongestLineText << 0 << lone << 0;
    QTest::newRow("Memo1, a drop") << "Memo1" << TInputBox::Statement << "drop" << LongestStatement - 3 << 0
                                   << "ab" + emoji + "c" << 3;
    QTest::newRow("Memo3, a drop") << "Memo3" << TInputBox::Answers << "drop" << LongestStatement - 3 << 0
                                   << "ab" + emoji + "c" << 3;
    QTest::newRow("Edit5, a drop") << "Edit5" << TInputBox::Guess3 << "drop" << LongestLineText - 5 << 0
                                   << "wxyz" + emoji + emoji << 5;
}

// The box keeps what it held, but for the characters replaced, and takes as much of the text as fits, on
// whole characters, and says so when it leaves some out: in the answer box, on a line of its own after what
// it took; elsewhere, as the answer box's whole text. Undo takes the inserted part back, and only that.
void TTextLimitsTest::aTextLongerThanABoxHoldsIsCut() {
    QFETCH(QString, box);
    QFETCH(quillory::TInputBox, kind);
    QFETCH(QString, way);
    QFETCH(int, heldCharacters);
    QFETCH(int, replaced);
    QFETCH(QString, inserted);
    QFETCH(int, kept);
    QWidget* target = child<QWidget>(qPrintable(box));
    auto* multiLine = qobject_cast<TMultiLineEdit*>(target);
    auto* line = qobject_cast<TLineEdit*>(target);
    QCOMPARE(multiLine != nullptr ? multiLine->maxLength() : line->maxLength(), quillory::LongestText(kind));
    // The last character held is typed, so that undo can show that it takes back the inserted text alone. An
    // input method's commit joins the typing before it in a line box's undo steps, as Qt's own does.
    // Neither can be typed into a box over its limit.
    const bool typesFirst = !way.startsWith(QLatin1String("input method")) &&
                            way != QLatin1String("preedit") && heldCharacters <= quillory::LongestText(kind);
    // What the box holds first begins with an emoji, one character of two code units.
    const QString held = FirstCharacters(QStringLiteral("\U0001F600") + QString(heldCharacters, 'a'),
                                         heldCharacters - (typesFirst ? 1 : 0));
    if (multiLine != nullptr) {
        multiLine->setPlainText(held);
        multiLine->moveCursor(QTextCursor::End);
    } else {
        line->setText(held);
    }
    target->setFocus();
    if (typesFirst) {
        QTest::keyClick(target, '#');
    }
    const QString before = TextOf(target);
    QCOMPARE(before.toUcs4().size(), heldCharacters);
    if (typesFirst && replaced > 0) {
        if (multiLine != nullptr) {
            QTextCursor selection = multiLine->textCursor();
            selection.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, replaced);
            multiLine->setTextCursor(selection);
        } else {
            line->cursorBackward(true, replaced);
        }
    }

    if (way == QLatin1String("paste")) {
        QApplication::clipboard()->setText(inserted);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QLatin1String("menu paste")) {
        QApplication::clipboard()->setText(inserted);
        PasteFromTheMenu(target);
    } else if (way == QLatin1String("typing")) {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, inserted, Qt::NoModifier);
    } else if (way == QLatin1String("Return")) {
        QTest::keyClick(target, Qt::Key_Return);
    } else if (way == QLatin1String("Alt") || way == QLatin1String("AltGr")) {
        const Qt::KeyboardModifiers modifiers =
            way == QLatin1String("Alt") ? Qt::AltModifier : Qt::AltModifier | Qt::ControlModifier;
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, inserted, modifiers);
    } else if (way.startsWith(QLatin1String("input method"))) {
        const bool preedit = way.endsWith(QLatin1String("preedit"));
        QInputMethodEvent commit(preedit ? QStringLiteral("q") : QString(), {});
        commit.setCommitString(inserted, -replaced, replaced);
        QApplication::sendEvent(target, &commit);
    } else if (way == QLatin1String("preedit")) {
        QInputMethodEvent composing(QStringLiteral("ab\U0001F600"), {});
        QApplication::sendEvent(target, &composing);
    } else {
        QMimeData dropped;
        dropped.setText(inserted);
        DropNearTheEnd(target, dropped, Qt::CopyAction);
    }

    const QString taken = FirstCharacters(inserted, kept);
    const bool cut = taken.size() < inserted.size();
    const QString cutLine = QString::fromStdString(quillory::TextCutLine(kind));
    QString shown = TextOf(target);
    if (kind == quillory::TInputBox::Answers && cut) {
        QVERIFY2(shown.endsWith('\n' + cutLine), qPrintable("ends with: " + shown.right(100)));
        shown.chop(cutLine.size() + 1);
    }
    const QString keptBefore = before.left(before.size() - replaced);
    QCOMPARE(shown.size(), keptBefore.size() + taken.size());
    // The inserted text goes in near the end, after what the box held, which may hold the same text.
    const QString left =
        Difference(QString(shown).remove(shown.lastIndexOf(taken), taken.size()), keptBefore);
    QVERIFY2(left.isEmpty(), qPrintable(left));
    if (kind != quillory::TInputBox::Answers) {
        QCOMPARE(child<QPlainTextEdit>("Memo3")->toPlainText(),
                 cut ? cutLine : QStringLiteral("Answer displays here."));
    }
    // Typing that fits joins the typing before it, as Qt's own does.
    const bool typed =
        way == QLatin1String("typing") || way == QLatin1String("Alt") || way == QLatin1String("AltGr");
    if (kept > 0 && (cut || !typed)) {
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        const QString undone = Difference(TextOf(target), before);
        QVERIFY2(undone.isEmpty(), qPrintable(undone));
    }
}

void TTextLimitsTest::aPasteOrADropIsReadOnce_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("way");  // keyboard paste, menu paste, middle button or drop
    for (const auto& [box, kind] : TextBoxes) {
        for (const char* way : {"keyboard paste", "menu paste", "middle button", "drop"}) {
            QTest::addRow("%s, %s", box, way) << box << way;
        }
    }
}

// Whatever serves the data, the box reads it once: a second read finds nothing, which would leave the box
// as it was, or empty where the paste replaces all that it held. Over the whole text, a paste leaves the
// pasted text alone; the middle button and a drop insert it at the pointer.
void TTextLimitsTest::aPasteOrADropIsReadOnce() {
    QFETCH(QString, box);
    QFETCH(QString, way);
    QWidget* target = child<QWidget>(qPrintable(box));
    const QString pasted = QStringLiteral("hello world");
    auto data = std::make_unique<TServedOnce>();
    data->setText(pasted);
    target->setFocus();
    const QString before = TextOf(target);
    QVERIFY(!before.isEmpty());
    if (way == QLatin1String("keyboard paste") || way == QLatin1String("menu paste")) {
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setMimeData(data.release());
        if (way == QLatin1String("keyboard paste")) {
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        } else {
            PasteFromTheMenu(target);
        }
        QCOMPARE(TextOf(target), pasted);
        return;
    }
    if (way == QLatin1String("middle button")) {
        if (!QApplication::clipboard()->supportsSelection()) {
            QSKIP("The platform has no selection to paste with the middle button");
        }
        QApplication::clipboard()->setMimeData(data.release(), QClipboard::Selection);
        QTest::mouseClick(PointerReceiver(target), Qt::MiddleButton, Qt::NoModifier, QPoint(4, 4));
    } else {
        DropNearTheEnd(target, *data, Qt::CopyAction);
    }
    const QString shown = TextOf(target);
    QCOMPARE(shown.size(), before.size() + pasted.size());
    QVERIFY2(shown.contains(pasted), qPrintable(shown));
}

void TTextLimitsTest::aDropObeysTheLimitWhateverItsAction_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("fromItself");  // dragged from the box's own first five characters, else elsewhere
    QTest::addColumn<Qt::DropAction>("action");
    QTest::addColumn<int>("room");   // characters left in the box for the five dragged
    QTest::addColumn<int>("grown");  // characters that the box gains
    QTest::addColumn<bool>("cut");   // whether the box says that it cut the drop
    const std::pair<Qt::DropAction, const char*> actions[] = {
        {Qt::MoveAction, "move"}, {Qt::CopyAction, "copy"}, {Qt::LinkAction, "link"}};
    for (const char* box : {"Memo2", "Edit1"}) {
        const bool multiLine = box[0] == 'M';
        for (const bool fromItself : {false, true}) {
            for (const auto& [action, name] : actions) {
                // A move within a multi-line box takes its text out before it goes back in; Qt's line edit
                // keeps its text on every drop, which adds to it, as a copy and a link do anywhere.
                const bool moves = fromItself && multiLine && action == Qt::MoveAction;
                for (const int room : {5, 2, 0}) {
                    QTest::addRow("%s, a %s from %s, %d places left", box, name,
                                  fromItself ? "the box itself" : "elsewhere", room)
                        << box << fromItself << action << room << (moves ? 0 : std::min(room, 5))
                        << (!moves && room < 5);
                }
            }
        }
    }
}

// A drop that the box takes whole keeps its action; one that it cuts is never a move, so that the source
// keeps what the box left out, and the box says that it cut it.
void TTextLimitsTest::aDropObeysTheLimitWhateverItsAction() {
    QFETCH(QString, box);
    QFETCH(bool, fromItself);
    QFETCH(Qt::DropAction, action);
    QFETCH(int, room);
    QFETCH(int, grown);
    QFETCH(bool, cut);
    QWidget* target = child<QWidget>(qPrintable(box));
    auto* multiLine = qobject_cast<TMultiLineEdit*>(target);
    auto* line = qobject_cast<TLineEdit*>(target);
    const int held = (multiLine != nullptr ? multiLine->maxLength() : line->maxLength()) - room;
    const QString dragged = QStringLiteral("12345");
    const QString before = dragged + QString(held - dragged.size(), 'a');
    if (multiLine != nullptr) {
        multiLine->setPlainText(before);
        QTextCursor selection(multiLine->document());
        selection.setPosition(dragged.size(), QTextCursor::KeepAnchor);
        multiLine->setTextCursor(selection);
    } else {
        line->setText(before);
        line->setSelection(0, int(dragged.size()));
    }
    target->setFocus();
    // As a desktop asks for each action: Shift moves, Ctrl copies, both link.
    const Qt::KeyboardModifiers modifiers = action == Qt::MoveAction ? Qt::ShiftModifier
                                            : action == Qt::CopyAction
                                                ? Qt::ControlModifier
                                                : Qt::ControlModifier | Qt::ShiftModifier;
    std::optional<TDropAnswer> answer;
    if (fromItself) {
        answer = DragWithinTheBox(target, dragged, modifiers);
        if (!answer) {
            QSKIP(
                "The platform's drag ends before a drop can come (offscreen's); run under a window manager");
        }
    } else {
        QMimeData data;
        data.setText(dragged);
        answer = DropNearTheEnd(target, data, AllDropActions, modifiers);
    }

    const QString shown = TextOf(target);
    QCOMPARE(shown.size(), before.size() + grown);
    QCOMPARE(shown.count(QLatin1Char('a')), before.size() - dragged.size());
    const QString said = child<QPlainTextEdit>("Memo3")->toPlainText();
    QCOMPARE(said, cut ? QString::fromStdString(quillory::TextCutLine(multiLine != nullptr
                                                                          ? quillory::TInputBox::Instructions
                                                                          : quillory::TInputBox::Letter1))
                       : QStringLiteral("Answer displays here."));
    if (cut) {
        QVERIFY2(!answer->accepted || answer->action != Qt::MoveAction, "a cut drop moved");
    } else {
        QVERIFY(answer->accepted);
        QCOMPARE(answer->action, action);
    }
}

void TTextLimitsTest::solveAfterATenMegabytePaste() {
    QString huge;
    while (huge.size() < 10 * 1024 * 1024) {
        huge += InitialStatement;
    }
    QApplication::clipboard()->setText(huge);
    auto* statement = child<QPlainTextEdit>("Memo1");
    statement->setFocus();
    QTest::keyClick(statement, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(statement, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(statement->document()->characterCount() - 1, 65536);
    QVERIFY(child<QPlainTextEdit>("Memo3")->toPlainText().startsWith("The statement holds at most 65536"));

    QTest::mouseClick(child<QPushButton>("SolveitBtn"), Qt::LeftButton);
    QCOMPARE(child<QPlainTextEdit>("Memo3")->toPlainText(), QStringLiteral("No solution"));
    QTest::mouseClick(child<QPushButton>("CheckitBtn"), Qt::LeftButton);
    QCOMPARE(child<QPlainTextEdit>("Memo3")->toPlainText(),
             QStringLiteral("Sorry, Zero L's, zero N's, zero vowels Is not a solution"));
}

// The rule itself is tested in rules_test.cpp; here the statement's box follows it as its text changes.
void TTextLimitsTest::statementFollowsTheWrapRule() {
    auto* memo = child<QPlainTextEdit>("Memo1");
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QApplication::clipboard()->setText(QStringLiteral("words\u00a0joined ").repeated(1000));
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QApplication::clipboard()->setText(QStringLiteral("words\u00a0joined\u00a0").repeated(1000));
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAnywhere);
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

QTEST_MAIN(TTextLimitsTest)
#include "text_limits_test.moc"
