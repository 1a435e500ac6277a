#include "how_to_play_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "how_to_play.h"

THowToPlayDialog::THowToPlayDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HowToPlayDialog"));
    setWindowTitle(QStringLiteral("How to Play"));

    // One item of a list for each rule; the engine's lines are plain text.
    QString rules = QStringLiteral("<ul>");
    for (const std::string& line : quillory::HowToPlayLines()) {
        rules +=
            QStringLiteral("<li>") + QString::fromStdString(line).toHtmlEscaped() + QStringLiteral("</li>");
    }
    rules += QStringLiteral("</ul>");
    auto* text = new QLabel(rules, this);
    text->setObjectName(QStringLiteral("Rules"));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    // Wide enough for most rules on one line, in any font.
    text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 70);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
}
