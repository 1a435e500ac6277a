// SPDX-License-Identifier: MIT
#include "form1_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>

#include "mark_shape.h"

void TForm1Fixture::init() {
    settingsFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(settingsFolder->isValid());
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, settingsFolder->path());
    }
    startingPalette = QApplication::palette();
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    openedUrls.clear();
}

void TForm1Fixture::cleanup() {
    delete form;
    form = nullptr;
    settingsFolder.reset();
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
    // The description gives the verdict, then what the box takes, as the label above the boxes says it.
    const QString takes = child<QLabel>("Label2")->text();
    if (description != (tip.isEmpty() ? takes : tip + QStringLiteral(". ") + takes)) {
        return QStringLiteral("tooltip \"%1\", description \"%2\"").arg(tip, description);
    }
    return tip;
}

QString TForm1Fixture::shownMark(const char* name) {
    auto* box = child<QLineEdit>(name);
    QApplication::processEvents();  // the pending repaint
    const QImage drawn = box->grab().toImage();
    const qreal scale = drawn.devicePixelRatio();
    // The mark lies in the room that the text leaves at the box's trailing end; without such room, in the
    // last third of the box.
    const int room = box->textMargins().right();
    const QRect end(QPoint(box->width() - (room > 0 ? room : box->width() / 3), 0),
                    QPoint(box->width() - 1, box->height() - 1));
    const QRect area((QPointF(end.topLeft()) * scale).toPoint(), (QSizeF(end.size()) * scale).toSize());
    const QString shape = quillory::testing::MarkShape(drawn, area, box->palette().color(QPalette::Text));
    // Room kept with nothing drawn in it still takes its place from the text.
    return room > 0 && shape == QLatin1String("no mark") ? QStringLiteral("an empty mark") : shape;
}
