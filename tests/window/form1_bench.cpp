// Time from a click on "Solve it!" to the answers in the answer box. Run: build/tests/window/window_bench
#include <QCheckBox>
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
};

QTEST_MAIN(TForm1Bench)
#include "form1_bench.moc"
