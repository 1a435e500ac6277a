// SPDX-License-Identifier: MIT
#include "how_to_play_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "how_to_play.h"
#include "readable_icons.h"

THowToPlayDialog::THowToPlayDialog(const QList<QAction*>& commands, QWidget* parent)
    : QDialog(parent), Rules(new QLabel(this)), Scroller(new QScrollArea(this)) {
    setObjectName(QStringLiteral("HowToPlayDialog"));
    setWindowTitle(QStringLiteral("How to Play"));

    // One item of a list for each rule; the engine's lines are plain text.
    QString rules = QStringLiteral("<ul>");
    for (const std::string& line : quillory::HowToPlayLines()) {
        rules +=
            QStringLiteral("<li>") + QString::fromStdString(line).toHtmlEscaped() + QStringLiteral("</li>");
    }
    rules += QStringLiteral("</ul>");
    Rules->setText(rules);
    Rules->setObjectName(QStringLiteral("Rules"));
    Rules->setTextFormat(Qt::RichText);
    Rules->setWordWrap(true);
    Rules->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Scroller->setObjectName(QStringLiteral("RulesScroller"));
    Scroller->setWidget(Rules);
    Scroller->setWidgetResizable(true);
    Scroller->setFrameShape(QFrame::NoFrame);
    Scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Scroller, 1);
    layout->addWidget(Buttons);
    addActions(commands);
    quillory::KeepIconsReadable(*this);
}

void THowToPlayDialog::setVisible(bool visible) {
    // Sized before it shows, so that it is placed, over the window, at the size it shows with.
    if (visible && !isVisible()) {
        FitToText();
    }
    QDialog::setVisible(visible);
}

void THowToPlayDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // On Close, where Enter and Space close the dialog and the window's keys still work.
    Buttons->button(QDialogButtonBox::Close)->setFocus();
}

void THowToPlayDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange && isVisible()) {
        FitToText();
    }
}

void THowToPlayDialog::FitToText() {
    // Wide enough for most rules on one line, in any font; as high as the text is at that width, and a line
    // more, as the text drawn at a scale of device pixels can wrap a word sooner than it is measured.
    const int textWidth = Rules->fontMetrics().averageCharWidth() * 70;
    const int textHeight = Rules->heightForWidth(textWidth) + Rules->fontMetrics().lineSpacing();
    const QMargins margins = layout()->contentsMargins();
    const int scrollBar = Scroller->verticalScrollBar()->sizeHint().width();
    const QSize needed(
        margins.left() + textWidth + scrollBar + margins.right(),
        margins.top() + textHeight + layout()->spacing() + Buttons->sizeHint().height() + margins.bottom());
    // The window manager's frame is not known before the dialog shows: a tenth of the screen is left for it.
    const QSize room = screen()->availableGeometry().size() * 9 / 10;
    Scroller->setMinimumWidth(std::min(textWidth + scrollBar, room.width()));
    resize(needed.boundedTo(room));
}
