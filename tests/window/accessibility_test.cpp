// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "form1_fixture.h"

class TAccessibilityTest : public TForm1Fixture {
    Q_OBJECT

private slots:
    void accessibleNamesSayWhatControlsAreFor_data();
    void accessibleNamesSayWhatControlsAreFor();
    void letterSwitchesAreNamedByTheirWordsAndLetters();
    void eachGuessBoxIsNamedByItself();
    void assistiveTechnologySeesAWindowAPanelAndNoMarks();
    void theAccessibleTreeHasNoEmptyLayers();
    void aLineBoxIsReadWhole_data();
    void aLineBoxIsReadWhole();
};

void TAccessibilityTest::accessibleNamesSayWhatControlsAreFor_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("StaticText1") << QStringLiteral(QUILLORY_CAPTION);
    for (auto widget = Designed.properties.cbegin(); widget != Designed.properties.cend(); ++widget) {
        if (widget.value().contains(QStringLiteral("accessibleName"))) {
            QTest::newRow(qPrintable(widget.key())) << widget.value()["accessibleName"];
        }
    }
}

void TAccessibilityTest::accessibleNamesSayWhatControlsAreFor() {
    QFETCH(QString, name);
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(child<QWidget>(QTest::currentDataTag()));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    const QString description =
        Designed.property(QTest::currentDataTag(), QStringLiteral("accessibleDescription"));
    if (!description.isEmpty()) {
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }
}

// Their names begin with the words they show, and follow the letter as it is typed.
void TAccessibilityTest::letterSwitchesAreNamedByTheirWordsAndLetters() {
    const auto name = [this](const char* box) {
        return QAccessible::queryAccessibleInterface(child<QWidget>(box))->text(QAccessible::Name);
    };
    QCOMPARE(name("CheckBox1"), QStringLiteral("Count occurrences of letter L"));
    QCOMPARE(name("CheckBox2"), QStringLiteral("Count occurrences of letter N"));
    auto* letter = child<QLineEdit>("Edit2");
    letter->setFocus();
    letter->selectAll();
    QTest::keyClicks(letter, QStringLiteral("Q"));
    QCOMPARE(name("CheckBox2"), QStringLiteral("Count occurrences of letter Q"));
    QVERIFY(name("CheckBox2").startsWith(child<QCheckBox>("CheckBox2")->text()));
}

// The group's texts describe the three guess boxes and name none of them: each box is announced by its own
// name, which names its count by the letter that its count tests, as that letter's box holds it.
void TAccessibilityTest::eachGuessBoxIsNamedByItself() {
    const auto names = [this] {
        QStringList named;
        for (const char* name : {"Edit3", "Edit4", "Edit5"}) {
            QAccessibleInterface* guess = QAccessible::queryAccessibleInterface(child<QWidget>(name));
            QStringList labels;
            for (const auto& [label, relation] : guess->relations(QAccessible::Label)) {
                labels.append(label->object()->objectName());
            }
            named.append(labels.isEmpty() ? guess->text(QAccessible::Name)
                                          : "labelled by " + labels.join(' '));
        }
        return named;
    };
    QCOMPARE(names(), (QStringList{"Guess for the count of L's", "Guess for the count of N's",
                                   "Guess for the count of vowels"}));
    for (const auto& [box, letter] : {std::pair{"Edit1", "T"}, std::pair{"Edit2", "Es"}}) {
        auto* letterBox = child<QLineEdit>(box);
        letterBox->setFocus();
        letterBox->selectAll();
        QTest::keyClicks(letterBox, QString::fromLatin1(letter));
    }
    QCOMPARE(names(), (QStringList{"Guess for the count of T's", "Guess for the count of Es's",
                                   "Guess for the count of vowels"}));
}

// A verdict mark is for the eye alone: assistive technology hears the verdict as its box's description and
// finds nothing of the mark in the box, neither while it shows nor once a change has cleared it.
void TAccessibilityTest::assistiveTechnologySeesAWindowAPanelAndNoMarks() {
    QCOMPARE(QAccessible::queryAccessibleInterface(form)->role(), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(form)->text(QAccessible::Name),
             QStringLiteral("Quillory"));
    QCOMPARE(QAccessible::queryAccessibleInterface(child<QWidget>("Panel1"))->role(), QAccessible::Pane);

    // Each guess box's accessible children, by role and name.
    const auto held = [this] {
        QStringList parts;
        for (const char* name : {"Edit3", "Edit4", "Edit5"}) {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(child<QWidget>(name));
            for (int k = 0; k < box->childCount(); ++k) {
                QAccessibleInterface* inner = box->child(k);
                parts.append(QStringLiteral("%1: role %2 \"%3\"")
                                 .arg(name)
                                 .arg(inner->role())
                                 .arg(inner->text(QAccessible::Name)));
            }
        }
        return parts.join(QLatin1String("; "));
    };
    typeGuesses({"six", "4", "sixteen"});
    QTest::mouseClick(child<QPushButton>("CheckitBtn"), Qt::LeftButton);
    QCOMPARE(shownMark("Edit4"), QStringLiteral("cross"));
    QCOMPARE(held(), QString());
    QCOMPARE(shownVerdict("Edit4"), Said(quillory::TCountVerdict::DoesNotHold));

    typeGuesses({"six", "4", "banana"});
    QTest::mouseClick(child<QPushButton>("CheckitBtn"), Qt::LeftButton);
    QCOMPARE(shownMark("Edit5"), QStringLiteral("question mark"));
    QCOMPARE(held(), QString());
    QCOMPARE(shownVerdict("Edit5"), Said(quillory::TCountVerdict::NotANumber));
    child<QCheckBox>("CheckBox3")->setChecked(false);
    QCOMPARE(held(), QString());
}

// The window holds the menu bar, the panel, the caption and the announcer, with nothing unnamed between; the
// panel holds every control drawn on it; no scroll bar that never shows is there; every child names its
// parent.
void TAccessibilityTest::theAccessibleTreeHasNoEmptyLayers() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form);
    QList<QAccessible::Role> roles;
    for (int k = 0; k < window->childCount(); ++k) {
        roles.append(window->child(k)->role());
        QCOMPARE(window->child(k)->parent(), window);
        QCOMPARE(window->indexOfChild(window->child(k)), k);
    }
    QCOMPARE(roles, (QList<QAccessible::Role>{QAccessible::MenuBar, QAccessible::Pane, QAccessible::Link,
                                              QAccessible::Notification}));

    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(child<QWidget>("Panel1"));
    QStringList held;
    for (int k = 0; k < panel->childCount(); ++k) {
        held.append(panel->child(k)->object()->objectName());
        QCOMPARE(panel->child(k)->parent(), panel);
    }
    for (const QString& name : Designed.tabOrder) {
        QVERIFY2(name == QLatin1String("StaticText1") || held.contains(name), qPrintable(name));
    }

    QStringList noise;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int k = 0; k < node->childCount(); ++k) {
            QAccessibleInterface* inner = node->child(k);
            if (inner->role() == QAccessible::ScrollBar && inner->state().invisible) {
                noise.append(QStringLiteral("a hidden scroll bar in ") + node->text(QAccessible::Name));
            }
            walk(inner);
        }
    };
    walk(window);
    QCOMPARE(noise, QStringList());
}

// A screen reader reads a box's line by the runs of text attributes about each offset, and finds a character
// by where it lies: each character of a one-line box lies in the run at its offset, and at its own place.
void TAccessibilityTest::aLineBoxIsReadWhole_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("a guess as a word") << "Edit3"
                                       << "six";
    QTest::newRow("a guess of one digit") << "Edit4"
                                          << "0";
    QTest::newRow("a tested letter") << "Edit1"
                                     << "L";
    QTest::newRow("an emoji") << "Edit5" << QString::fromUtf8("x\U0001F600y");
}

void TAccessibilityTest::aLineBoxIsReadWhole() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    auto* edit = child<QLineEdit>(qPrintable(box));
    edit->setText(text);
    QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(edit)->textInterface();
    QVERIFY(read != nullptr);
    QCOMPARE(read->characterCount(), int(text.size()));
    for (int offset = 0; offset < text.size(); ++offset) {
        int start = -1;
        int end = -1;
        read->attributes(offset, &start, &end);
        QVERIFY2(start <= offset && offset < end,
                 qPrintable(QStringLiteral("the run at %1 is %2 to %3").arg(offset).arg(start).arg(end)));
        const QRect place = read->characterRect(offset);
        QVERIFY2(!place.isEmpty(),
                 qPrintable(QStringLiteral("no place for the character at %1").arg(offset)));
        // Either half of the emoji's pair lies at the emoji's place, which begins at its first half.
        const int character = text.at(offset).isLowSurrogate() ? offset - 1 : offset;
        QCOMPARE(read->offsetAtPoint(place.center()), character);
    }
}

QTEST_MAIN(TAccessibilityTest)
#include "accessibility_test.moc"
