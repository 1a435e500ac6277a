// SPDX-License-Identifier: MIT
// Time from a click on "Solve it!" to the answers in the answer box, from a paste of one long line into the
// statement until the window has drawn it, from a paste of 50 MB into each box until it has drawn it, from a
// paste of short lines into each multi-line box, under, just over and far over its limit, until it has drawn
// it, and from a keystroke in each box at its limit until it has drawn it.
// Run: build/tests/window/window_bench
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <memory>

#include "form1.h"
#include "line_edit.h"
#include "multi_line_edit.h"

namespace {

// Short lines of prose, a line break every 28 characters, cut to the length.
QString ShortLines(qsizetype characters) {
    const QString line = QStringLiteral("the quick brown fox jumps o\n");
    return line.repeated(characters / line.size() + 1).left(characters);
}

}  // namespace

class TForm1Bench : public QObject {
    Q_OBJECT

private slots:
    void solveClick_data() {
        QTest::addColumn<bool>("switchesOn");
        QTest::addColumn<int>("statementCopies");
        QTest::newRow("initial controls") << true << 1;
        QTest::newRow("all switches off") << false << 1;
        QTest::newRow("10 MB statement") << true << 10 * 1024 * 1024 / 85;
    }

    void solveClick() {
        QFETCH(bool, switchesOn);
        QFETCH(int, statementCopies);
        TForm1 form;
        form.show();
        auto* statement = form.findChild<QPlainTextEdit*>("Memo1");
        statement->setPlainText(statement->toPlainText().repeated(statementCopies));
        for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
            form.findChild<QCheckBox*>(name)->setChecked(switchesOn);
        }
        auto* solve = form.findChild<QPushButton*>("SolveitBtn");
        auto* answers = form.findChild<QPlainTextEdit*>("Memo3");
        QBENCHMARK {
            answers->clear();
            QTest::mouseClick(solve, Qt::LeftButton);
        }
        QVERIFY(!answers->toPlainText().isEmpty());
    }

    // From constructing the window to its first paint, against a plain window of the same size: what the
    // form's own start-up costs.
    void startUpToFirstPaint_data() {
        QTest::addColumn<bool>("form");
        QTest::newRow("empty window") << false;
        QTest::newRow("the form") << true;
    }

    void startUpToFirstPaint() {
        QFETCH(bool, form);
        QBENCHMARK {
            std::unique_ptr<QWidget> window;
            if (form) {
                window = std::make_unique<TForm1>();
            } else {
                window = std::make_unique<QWidget>();
                window->resize(841, 407);
            }
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            window->repaint();
        }
    }

    // A statement with no line break at all, pasted over the whole statement with Ctrl+V; then one more
    // letter typed at its end.
    void pasteOneLine_data() {
        QTest::addColumn<int>("mebibytes");
        QTest::addColumn<bool>("spaced");  // words as in the statement, or one run of letters
        QTest::addColumn<bool>("typeAfterwards");
        QTest::newRow("1 MiB of words") << 1 << true << false;
        QTest::newRow("4 MiB of words") << 4 << true << false;
        QTest::newRow("a letter after 4 MiB of words") << 4 << true << true;
        QTest::newRow("1 MiB with no space") << 1 << false << false;
        QTest::newRow("4 MiB with no space") << 4 << false << false;
        QTest::newRow("a letter after 4 MiB with no space") << 4 << false << true;
    }

    void pasteOneLine() {
        QFETCH(int, mebibytes);
        QFETCH(bool, spaced);
        QFETCH(bool, typeAfterwards);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* statement = form.findChild<QPlainTextEdit*>("Memo1");
        QString line = statement->toPlainText().simplified();
        if (!spaced) {
            line.remove(QLatin1Char(' '));
        }
        line = line.repeated(mebibytes * 1024 * 1024 / line.size() + 1).left(mebibytes * 1024 * 1024);
        QApplication::clipboard()->setText(line);
        statement->setFocus();
        const auto paste = [statement] {
            QTest::keyClick(statement, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(statement, Qt::Key_V, Qt::ControlModifier);
            statement->repaint();
        };
        if (typeAfterwards) {
            paste();
            QBENCHMARK_ONCE {
                QTest::keyClick(statement, Qt::Key_X);
                statement->repaint();
            }
        } else {
            QBENCHMARK_ONCE {
                paste();
            }
        }
        QCOMPARE(statement->document()->characterCount() - 1, line.size() + (typeAfterwards ? 1 : 0));
    }

    // 50 MB of the statement's lines, or of emoji (four bytes, two UTF-16 code units and one character
    // each, so that a full box holds twice as many code units), pasted over each box's whole text with
    // Ctrl+V, until the box has drawn what it took.
    void pasteFiftyMegabytes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("emoji");
        for (const char* box : {"Memo1", "Memo2", "Memo3", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}) {
            QTest::newRow(box) << box << false;
            QTest::addRow("%s, emoji", box) << box << true;
        }
    }

    void pasteFiftyMegabytes() {
        QFETCH(QString, box);
        QFETCH(bool, emoji);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString lines = form.findChild<QPlainTextEdit*>("Memo1")->toPlainText();
        const qsizetype size = 50 * 1000 * 1000;
        QApplication::clipboard()->setText(emoji ? QStringLiteral("\U0001F600").repeated(size / 4)
                                                 : lines.repeated(size / lines.size() + 1).left(size));
        QWidget* target = form.findChild<QWidget*>(box);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QBENCHMARK_ONCE {
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            target->repaint();
        }
        auto* multiLine = qobject_cast<QPlainTextEdit*>(target);
        const qsizetype held = multiLine != nullptr ? multiLine->document()->characterCount() - 1
                                                    : qobject_cast<QLineEdit*>(target)->text().size();
        QVERIFY2(held > 0 && held < size, qPrintable(QString::number(held)));
    }

    // Short lines, a line break every 28 characters, pasted over each multi-line box's whole text with
    // Ctrl+V, until the box has drawn what it took: under its limit, just over it and far over it.
    void pasteLines_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<qsizetype>("characters");
        for (const char* box : {"Memo1", "Memo2", "Memo3"}) {
            QTest::addRow("%s, 60,000 characters", box) << box << qsizetype(60000);
            QTest::addRow("%s, 70,000 characters", box) << box << qsizetype(70000);
            QTest::addRow("%s, 50 MB", box) << box << qsizetype(50 * 1000 * 1000);
        }
    }

    void pasteLines() {
        QFETCH(QString, box);
        QFETCH(qsizetype, characters);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QApplication::clipboard()->setText(ShortLines(characters));
        auto* target = form.findChild<TMultiLineEdit*>(box);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QBENCHMARK_ONCE {
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            target->repaint();
        }
        // The answer box adds the line that says it cut the paste.
        const QString held = target->toPlainText();
        QVERIFY2(held.startsWith(ShortLines(std::min<qsizetype>(characters, target->maxLength()))),
                 qPrintable(QStringLiteral("%1 characters held").arg(held.size())));
    }

    // One keystroke in a box filled to its limit (the multi-line boxes with short lines), until the box has
    // drawn it: a letter, which the box cuts and says so, or Backspace, which takes the last character off.
    void keystrokeInAFullBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        for (const char* box : {"Memo1", "Memo2", "Memo3", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}) {
            QTest::addRow("%s, a letter", box) << box << int(Qt::Key_X);
            QTest::addRow("%s, Backspace", box) << box << int(Qt::Key_Backspace);
        }
    }

    void keystrokeInAFullBox() {
        QFETCH(QString, box);
        QFETCH(int, key);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget* target = form.findChild<QWidget*>(box);
        auto* multiLine = qobject_cast<TMultiLineEdit*>(target);
        auto* line = qobject_cast<TLineEdit*>(target);
        if (multiLine != nullptr) {
            multiLine->setPlainText(ShortLines(multiLine->maxLength()));
            multiLine->moveCursor(QTextCursor::End);
        } else {
            line->setText(QString(line->maxLength(), QLatin1Char('7')));
        }
        target->setFocus();
        target->repaint();
        const auto held = [multiLine, line] {
            return multiLine != nullptr ? multiLine->toPlainText() : line->text();
        };
        const QString before = held();
        QBENCHMARK_ONCE {
            QTest::keyClick(target, Qt::Key(key));
            target->repaint();
        }
        // The answer box, cutting, says so in a line after what it holds.
        const QString after = held();
        if (key == Qt::Key_Backspace) {
            QCOMPARE(after, before.chopped(1));
        } else {
            QVERIFY2(
                after.startsWith(before) && after.size() < before.size() + 100,
                qPrintable(QStringLiteral("%1 characters, %2 before").arg(after.size()).arg(before.size())));
        }
    }

    // A paste into a box through the clipboard with Ctrl+V, until the box has drawn it; then one keystroke at
    // its end (Backspace); then the processor time that the window takes over three idle seconds with the
    // focus in the box, its cursor blinking. Each text is cut to what the box holds.
    void pasteIntoABox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("characters");
        QTest::addColumn<QString>("piece");  // repeated to the length
        const QString prose = QStringLiteral("the quick brown fox jumps over the lazy dog ");
        // Typeset text: words joined by no-break spaces, where a line may not break.
        const QString joined = QString(prose).replace(QLatin1Char(' '), QChar(0x00a0));
        for (const int characters : {1000, 4096, 32767, 100000}) {
            QTest::addRow("guess box, %d digits", characters) << "Edit3" << characters << "7";
            QTest::addRow("guess box, %d spaces around six", characters)
                << "Edit4" << characters << "  six  ";
            QTest::addRow("letter box, %d letters", characters) << "Edit1" << characters << "L";
        }
        for (const int characters : {10000, 65536, 262144, 1048576}) {
            QTest::addRow("statement, %d of prose", characters) << "Memo1" << characters << prose;
            QTest::addRow("statement, %d of lines", characters) << "Memo1" << characters << prose + '\n';
            QTest::addRow("statement, %d with no space", characters) << "Memo1" << characters << "x";
            QTest::addRow("statement, %d joined by no-break spaces", characters)
                << "Memo1" << characters << joined;
        }
    }

    void pasteIntoABox() {
        QFETCH(QString, box);
        QFETCH(int, characters);
        QFETCH(QString, piece);
        TForm1 form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // On a display with no window manager the window may never be reported active; the paste works alike.
        (void)QTest::qWaitForWindowActive(&form);
        QWidget* target = form.findChild<QWidget*>(box);
        QApplication::clipboard()->setText(piece.repeated(characters / piece.size() + 1).left(characters));
        target->setFocus();
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QBENCHMARK_ONCE {
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            target->repaint();
        }
        QElapsedTimer keystroke;
        keystroke.start();
        // Backspace edits a full box too.
        QTest::keyClick(target, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Backspace);
        target->repaint();
        const qint64 keystrokeMs = keystroke.elapsed();

        const auto processorMs = [] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                   (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
        };
        const double before = processorMs();
        QTest::qWait(3000);
        qInfo("%s: keystroke after the paste %lld ms; processor time over 3 idle s %.0f ms",
              QTest::currentDataTag(), keystrokeMs, processorMs() - before);
    }
};

QTEST_MAIN(TForm1Bench)
#include "form1_bench.moc"
