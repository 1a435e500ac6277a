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
        QTest::newRow("initial controls") << true;
        QTest::newRow("all switches off") << false;
    }

    void solveClick() {
        QFETCH(bool, switchesOn);
        TForm1 form;
        form.show();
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
