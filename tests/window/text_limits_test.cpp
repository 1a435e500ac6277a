#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

#include "form1_fixture.h"
#include "multi_line_edit.h"

class TTextLimitsTest : public TForm1Fixture {
    Q_OBJECT

private slots:
    void aTextLongerThanABoxHoldsIsCut_data();
    void aTextLongerThanABoxHoldsIsCut();
    void solveAfterATenMegabytePaste();
    void statementFollowsTheWrapRule();
};

void TTextLimitsTest::aTextLongerThanABoxHoldsIsCut_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<quillory::TInputBox>("kind");
    QTest::addColumn<QString>("way");         // paste, menu paste, typing, Return, input method or drop
    QTest::addColumn<int>("heldCharacters");  // in the box before
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("kept");  // characters of the inserted text that the box takes
    using quillory::LongestLineText;
    using quillory::LongestStatement;
    using quillory::TInputBox;
    const std::pair<const char*, TInputBox> boxes[] = {
        {"Memo1", TInputBox::Statement}, {"Edit1", TInputBox::Letter1}, {"Edit2", TInputBox::Letter2},
        {"Edit3", TInputBox::Guess1},    {"Edit4", TInputBox::Guess2},  {"Edit5", TInputBox::Guess3},
    };
    // Eight characters a piece, the last two an emoji's surrogate pair. Nine characters held leave room for
    // a whole number of pieces and seven more, so the cut falls inside a pair and keeps one character less.
    const QString piece = QStringLiteral("123456\U0001F600");
    for (const auto& [box, kind] : boxes) {
        const int limit = quillory::LongestText(kind);
        QTest::addRow("%s, a paste far over the limit", box)
            << box << kind << "paste" << 9 << piece.repeated(3 * limit / piece.size()) << limit - 10;
    }
    const QString emoji = QStringLiteral("\U0001F600");
    QTest::newRow("Memo1, a paste that fits")
        << "Memo1" << TInputBox::Statement << "paste" << 9 << QString(1000, 'x') << 1000;
    QTest::newRow("Edit5, a paste that fits")
        << "Edit5" << TInputBox::Guess3 << "paste" << 9 << QString(4000, 'x') << 4000;
    QTest::newRow("Memo1, the menu's paste") << "Memo1" << TInputBox::Statement << "menu paste"
                                             << LongestStatement - 4 << "abc" + emoji + "d" << 3;
    QTest::newRow("Edit1, the menu's paste")
        << "Edit1" << TInputBox::Letter1 << "menu paste" << LongestLineText - 4 << "abc" + emoji + "d" << 3;
    QTest::newRow("Memo1, Return when full")
        << "Memo1" << TInputBox::Statement << "Return" << LongestStatement << "\n"
        << 0;
    QTest::newRow("Memo1, Return with a place left")
        << "Memo1" << TInputBox::Statement << "Return" << LongestStatement - 1 << "\n"
        << 1;
    QTest::newRow("Edit3, a letter typed when full")
        << "Edit3" << TInputBox::Guess1 << "typing" << LongestLineText << "x" << 0;
    QTest::newRow("Memo1, an emoji typed with a place left")
        << "Memo1" << TInputBox::Statement << "typing" << LongestStatement - 1 << emoji << 0;
    QTest::newRow("Edit2, an emoji typed with a place left")
        << "Edit2" << TInputBox::Letter2 << "typing" << LongestLineText - 1 << emoji << 0;
    QTest::newRow("Memo1, an input method's commit")
        << "Memo1" << TInputBox::Statement << "input method" << LongestStatement - 2 << "abc" << 2;
    QTest::newRow("Edit4, an input method's commit")
        << "Edit4" << TInputBox::Guess2 << "input method" << LongestLineText - 3 << "ab" + emoji << 2;
    QTest::newRow("Memo1, a drop") << "Memo1" << TInputBox::Statement << "drop" << LongestStatement - 3
                                   << "ab" + emoji + "c" << 2;
    QTest::newRow("Edit5, a drop") << "Edit5" << TInputBox::Guess3 << "drop" << LongestLineText - 5
                                   << "wxyz" + emoji << 4;
}

// The box keeps what it held and takes as much of the text as fits, on whole characters, and says so when it
// leaves some out; undo takes the inserted part back, and only that.
void TTextLimitsTest::aTextLongerThanABoxHoldsIsCut() {
    QFETCH(QString, box);
    QFETCH(quillory::TInputBox, kind);
    QFETCH(QString, way);
    QFETCH(int, heldCharacters);
    QFETCH(QString, inserted);
    QFETCH(int, kept);
    QWidget* target = child<QWidget>(qPrintable(box));
    auto* statement = qobject_cast<QPlainTextEdit*>(target);
    auto* line = qobject_cast<QLineEdit*>(target);
    const auto text = [&] { return statement != nullptr ? statement->toPlainText() : line->text(); };
    QCOMPARE(statement != nullptr ? qobject_cast<TMultiLineEdit*>(statement)->maxLength() : line->maxLength(),
             quillory::LongestText(kind));
    // The last character held is typed, so that undo can show that it takes back the inserted text alone. An
    // input method's commit joins the typing before it in a line box's undo steps, as Qt's own does.
    const bool typesFirst = way != QLatin1String("input method");
    const QString held = QString(heldCharacters - (typesFirst ? 1 : 0), 'a');
    if (statement != nullptr) {
        statement->setPlainText(held);
        statement->moveCursor(QTextCursor::End);
    } else {
        line->setText(held);
    }
    target->setFocus();
    if (typesFirst) {
        QTest::keyClick(target, '#');
    }
    const QString before = text();
    QCOMPARE(before.size(), heldCharacters);

    if (way == QLatin1String("paste")) {
        QApplication::clipboard()->setText(inserted);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QLatin1String("menu paste")) {
        QApplication::clipboard()->setText(inserted);
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(4, 4),
                                  target->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(target, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            paste = action->text().startsWith(QLatin1String("&Paste")) ? action : paste;
        }
        QVERIFY(paste != nullptr);
        paste->trigger();
        menu->close();
    } else if (way == QLatin1String("typing")) {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, inserted, Qt::NoModifier);
    } else if (way == QLatin1String("Return")) {
        QTest::keyClick(target, Qt::Key_Return);
    } else if (way == QLatin1String("input method")) {
        QInputMethodEvent commit;
        commit.setCommitString(inserted);
        QApplication::sendEvent(target, &commit);
    } else {
        QMimeData dropped;
        dropped.setText(inserted);
        QWidget* receiver = statement != nullptr ? statement->viewport() : target;
        const QPoint at(receiver->width() - 4, receiver->height() - 4);
        QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(receiver, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(receiver, &move);
        QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(receiver, &drop);
    }

    const QString shown = text();
    const QString taken = inserted.left(kept);
    QCOMPARE(shown.size(), before.size() + kept);
    QCOMPARE(QString(shown).remove(taken), before);
    const QString answers = child<QPlainTextEdit>("Memo3")->toPlainText();
    if (kept < inserted.size()) {
        QCOMPARE(answers, QString::fromStdString(quillory::TextCutLine(kind)));
    } else {
        QCOMPARE(answers, QStringLiteral("Answer displays here."));
    }
    if (kept > 0) {
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text(), before);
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
