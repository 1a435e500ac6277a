#include "form1_fixture.h"

#include <QAccessible>
#include <QLineEdit>
#include <QToolButton>

#include "mark_shape.h"

void TForm1Fixture::init() {
    startingPalette = QApplication::palette();
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    openedUrls.clear();
}

void TForm1Fixture::cleanup() {
    delete form;
    form = nullptr;
    QApplication::setPalette(startingPalette);
}

void TForm1Fixture::typeGuesses(const QStringList& guesses) {
    const char* boxes[] = {"Edit3", "Edit4", "Edit5"};
    for (qsizetype i = 0; i < guesses.size(); ++i) {
        auto* box = child<QLineEdit>(boxes[i]);
        box->setFocus();
        box->selectAll();
        typeText(box, guesses[i]);
    }
}

QString TForm1Fixture::shownVerdict(const char* name) {
    auto* box = child<QLineEdit>(name);
    const QString tip = box->toolTip();
    const QString description = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
    if (description != tip) {
        return QStringLiteral("tooltip \"%1\", description \"%2\"").arg(tip, description);
    }
    return tip;
}

QString TForm1Fixture::shownMark(const char* name) {
    auto* box = child<QLineEdit>(name);
    QApplication::processEvents();  // the side widgets' layout
    const QImage drawn = box->grab().toImage();
    const qreal scale = drawn.devicePixelRatio();
    // The mark is the icon of a button at the box's trailing end.
    QRect end(QPoint(box->width() * 2 / 3, 0), QPoint(box->width() - 1, box->height() - 1));
    bool buttonShown = false;
    for (const auto* button : box->findChildren<QToolButton*>()) {
        if (button->isVisible()) {
            end = button->geometry();
            buttonShown = true;
        }
    }
    const QRect area((QPointF(end.topLeft()) * scale).toPoint(), (QSizeF(end.size()) * scale).toSize());
    const QString shape = quillory::testing::MarkShape(drawn, area, box->palette().color(QPalette::Text));
    // A button that draws nothing still takes its room from the text.
    return buttonShown && shape == QLatin1String("no mark") ? QStringLiteral("an empty mark") : shape;
}
