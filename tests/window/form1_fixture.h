// SPDX-License-Identifier: MIT
// What every window test starts from: the form shown and active, no settings kept from any run (the tests'
// settings go to a folder of each test's own, never the user's), the application's palette as it was before
// the test (restored after it, so that a test may switch the scheme), and the ways a test reaches the form's
// controls and reads what they show.
#pragma once

#include <QApplication>
#include <QObject>
#include <QPalette>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

#include "box_limits.h"
#include "count_names.h"
#include "form1.h"
#include "form1_ui.h"
#include "puzzle_fixtures.h"

Q_DECLARE_METATYPE(quillory::TCountVerdict)
Q_DECLARE_METATYPE(quillory::TInputBox)

class TForm1Fixture : public QObject {
    Q_OBJECT

public slots:
    void openUrl(const QUrl& url) { openedUrls.append(url); }

private slots:
    void init();
    void cleanup();

protected:
    static inline const QString InitialStatement = QString::fromUtf8(quillory::testing::InitialStatement);
    static inline const quillory::testing::TDesignedForm Designed = quillory::testing::ReadDesignedForm();

    static QString Said(quillory::TCountVerdict verdict) {
        return QString::fromStdString(quillory::VerdictText(verdict));
    }

    // Types text key by key; unlike QTest::keyClicks it also takes characters that have no key of their own.
    static void typeText(QWidget* widget, const QString& text) {
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

    // Types the guesses into Edit3, Edit4 and Edit5, each replacing what the box held.
    void typeGuesses(const QStringList& guesses);
    // The verdict a guess box shows: its tooltip, which its accessible description must equal, and the shape
    // of the mark drawn at its end in its text colour ("no mark" when it shows none, "an empty mark" when the
    // text leaves room for a mark that is not drawn).
    QString shownVerdict(const char* box);
    QString shownMark(const char* box);

    template <typename Widget>
    Widget* child(const char* name) const {
        auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no %s named %s", Widget::staticMetaObject.className(), name);
        }
        return widget;
    }

    std::unique_ptr<QTemporaryDir> settingsFolder;
    TForm1* form = nullptr;
    QList<QUrl> openedUrls;
    QPalette startingPalette;
};
