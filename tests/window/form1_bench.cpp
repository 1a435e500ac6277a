// Time from a click on "Solve it!" to the answers in the answer box, and from a paste of one long line into
// the statement until the window has drawn it. Run: build/tests/window/window_bench
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "form1.h"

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
};

QTEST_MAIN(TForm1Bench)
#include "form1_bench.moc"
