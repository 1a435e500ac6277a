#include "form1.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QUrl>

#include "ui_form1.h"

namespace {

const QUrl Homepage(QStringLiteral(QUILLORY_HOMEPAGE));

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>()) {
    ui->setupUi(this);

    // Designer stores whole point sizes only; the window's own font is 8.5 pt, which every control without
    // a font of its own inherits.
    QFont defaultFont(QStringLiteral("Arial"));
    defaultFont.setPointSizeF(8.5);
    setFont(defaultFont);

    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);

    ui->StaticText1->setText(
        tr("Quillory, a word puzzle by the Quillory team: %1").arg(Homepage.toDisplayString()));
    ui->StaticText1->installEventFilter(this);

    connect(ui->SolveitBtn, &QPushButton::clicked, this, &TForm1::SolveitBtnClick);
    connect(ui->CheckitBtn, &QPushButton::clicked, this, &TForm1::CheckitBtnClick);

    ui->SolveitBtn->setFocus();
    setGeometry(
        QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size(), screen()->availableGeometry()));
}

TForm1::~TForm1() = default;

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->StaticText1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            ui->StaticText1->rect().contains(mouse->position().toPoint())) {
            StaticText1Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::StaticText1Click() {
    QDesktopServices::openUrl(Homepage);
}

quillory::TPuzzleSettings TForm1::ReadSettings() const {
    return {ui->Memo1->toPlainText().toStdString(),
            ui->Edit1->text().toStdString(),
            ui->Edit2->text().toStdString(),
            ui->CheckBox1->isChecked(),
            ui->CheckBox2->isChecked(),
            ui->CheckBox3->isChecked()};
}

void TForm1::SolveitBtnClick() {
    QStringList lines;
    for (const std::string& line : quillory::SolvePuzzle(ReadSettings(), SentenceTally, WordTable)) {
        lines.append(QString::fromStdString(line));
    }
    ui->Memo3->setPlainText(lines.join(QLatin1Char('\n')));
}

void TForm1::CheckitBtnClick() {
    const std::string answer =
        quillory::CheckGuesses(ReadSettings(), SentenceTally, WordTable, ui->Edit3->text().toStdString(),
                               ui->Edit4->text().toStdString(), ui->Edit5->text().toStdString());
    ui->Memo3->setPlainText(QString::fromStdString(answer));
}
