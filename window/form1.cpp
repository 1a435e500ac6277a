#include "form1.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QDesktopServices>
#include <QIconEngine>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTextBlock>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "ui_form1.h"

namespace {

const QUrl Homepage(QStringLiteral(QUILLORY_HOMEPAGE));

// The caption's blue, kept wherever it reads.
const QColor CaptionBlue(0, 0, 255);
// WCAG's least contrast for text of the caption's size.
constexpr double ReadableContrast = 4.5;

// WCAG 2's relative luminance of an sRGB colour.
double RelativeLuminance(const QColor& colour) {
    const auto linear = [](float channel) {
        return channel <= 0.04045F ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double ContrastRatio(const QColor& one, const QColor& other) {
    const double first = RelativeLuminance(one);
    const double second = RelativeLuminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The caption's blue where it reads on the background, else the theme's link colour where that reads,
// else the caption's blue mixed towards white or black, whichever stands out more, until it reads. Any
// background has 4.58:1 or more against white or against black, so the mix always ends readable.
QColor ReadableBlue(const QColor& background, const QColor& link) {
    for (const QColor& blue : {CaptionBlue, link}) {
        if (ContrastRatio(blue, background) >= ReadableContrast) {
            return blue;
        }
    }
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const QColor& far = ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
    constexpr int Steps = 20;
    for (int step = 1; step < Steps; ++step) {
        const float share = static_cast<float>(step) / Steps;
        const QColor mixed =
            QColor::fromRgbF(CaptionBlue.redF() + (far.redF() - CaptionBlue.redF()) * share,
                             CaptionBlue.greenF() + (far.greenF() - CaptionBlue.greenF()) * share,
                             CaptionBlue.blueF() + (far.blueF() - CaptionBlue.blueF()) * share);
        if (ContrastRatio(mixed, background) >= ReadableContrast) {
            return mixed;
        }
    }
    return far;
}

// Qt wraps a paragraph by searching ahead of each line for a place to break it, which costs time that grows
// with the square of a run without a space: a pasted megabyte with no space would freeze the window for
// minutes. A statement that holds a run longer than this wraps anywhere instead, in time that grows with
// its length; ordinary text keeps wrapping between words.
constexpr int LongestRunWrappedBetweenWords = 10000;

bool HoldsRunLongerThan(const QTextDocument& document, int length) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() <= length) {
            continue;
        }
        int run = 0;
        for (const QChar ch : block.text()) {
            run = ch.isSpace() ? 0 : run + 1;
            if (run > length) {
                return true;
            }
        }
    }
    return false;
}

// A verdict's mark inside its guess box: a tick, a cross or a question mark, told apart by shape and drawn
// in the box's own text colour, so that it reads in any palette and at any scale.
class VerdictMark : public QIconEngine {
public:
    VerdictMark(quillory::TCountVerdict verdict, const QWidget* box) : verdict_(verdict), box_(box) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        const QRectF area = QRectF(rect).adjusted(rect.width() * 0.15, rect.height() * 0.15,
                                                  -rect.width() * 0.15, -rect.height() * 0.15);
        const auto at = [&area](qreal across, qreal down) {
            return QPointF(area.left() + area.width() * across, area.top() + area.height() * down);
        };
        const QColor ink = box_ != nullptr ? box_->palette().color(QPalette::Text) : QColor(Qt::black);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(
            QPen(ink, std::max(1.5, area.width() / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        switch (verdict_) {
            case quillory::TCountVerdict::Holds: {
                const QPointF tick[] = {at(0, 0.55), at(0.38, 0.9), at(1, 0.1)};
                painter->drawPolyline(tick, 3);
                break;
            }
            case quillory::TCountVerdict::DoesNotHold:
                painter->drawLine(at(0.1, 0.1), at(0.9, 0.9));
                painter->drawLine(at(0.9, 0.1), at(0.1, 0.9));
                break;
            case quillory::TCountVerdict::NotANumber: {
                QFont font = painter->font();
                font.setBold(true);
                font.setPixelSize(std::max(1, rect.height()));
                painter->setFont(font);
                painter->drawText(rect, Qt::AlignCenter, QStringLiteral("?"));
                break;
            }
            case quillory::TCountVerdict::NotTested:
                break;
        }
        painter->restore();
    }

    // Drawn afresh at the size asked for, device pixels included, on a transparent ground.
    [[nodiscard]] QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    [[nodiscard]] QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                       qreal scale) override {
        QPixmap drawn(size * scale);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paint(&painter, drawn.rect(), mode, state);
        painter.end();
        drawn.setDevicePixelRatio(scale);
        return drawn;
    }

    [[nodiscard]] QIconEngine* clone() const override { return new VerdictMark(*this); }

private:
    quillory::TCountVerdict verdict_;
    QPointer<const QWidget> box_;
};

QString VerdictText(quillory::TCountVerdict verdict) {
    switch (verdict) {
        case quillory::TCountVerdict::Holds:
            return QObject::tr("This count holds");
        case quillory::TCountVerdict::DoesNotHold:
            return QObject::tr("This count does not hold");
        case quillory::TCountVerdict::NotANumber:
            return QObject::tr("Not a number from 0 to 99");
        case quillory::TCountVerdict::NotTested:
            break;
    }
    return {};
}

}  // namespace

// The caption as assistive technology sees it: a link named by its visible text, whose press action does
// what a left click does.
class TCaptionAccessible : public QAccessibleWidget {
public:
    explicit TCaptionAccessible(QLabel* caption) : QAccessibleWidget(caption, QAccessible::Link) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            static_cast<TForm1*>(widget()->window())->StaticText1Click();
        }
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString& /*actionName*/) const override {
        return {};
    }

    static QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
        auto* label = qobject_cast<QLabel*>(object);
        if (label != nullptr && label->objectName() == QLatin1String("StaticText1") &&
            qobject_cast<TForm1*>(label->window()) != nullptr) {
            return new TCaptionAccessible(label);
        }
        return nullptr;
    }
};

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>()) {
    QAccessible::installFactory(&TCaptionAccessible::Factory);
    ui->setupUi(this);

    // Designer stores whole point sizes only; the window's own font is 8.5 pt, which every control without
    // a font of its own inherits.
    QFont defaultFont(QStringLiteral("Arial"));
    defaultFont.setPointSizeF(8.5);
    setFont(defaultFont);

    FollowPalette();

    // The form's check-box rows are lower than a check box. Each box grows to its size hint about its row's
    // middle, so that its indicator is drawn whole and its text stays on the row.
    for (QCheckBox* box : {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3}) {
        const QRect row = box->geometry();
        const int grown = std::max(row.height(), box->sizeHint().height()) - row.height();
        box->setGeometry(row.adjusted(0, -grown / 2, 0, grown - grown / 2));
    }

    ui->StaticText1->setText(
        tr("Quillory, a word puzzle by the Quillory team: %1").arg(Homepage.toDisplayString()));
    ui->StaticText1->installEventFilter(this);

    connect(ui->Memo1->document(), &QTextDocument::contentsChange, this, &TForm1::Memo1Change);
    connect(ui->SolveitBtn, &QPushButton::clicked, this, &TForm1::SolveitBtnClick);
    connect(ui->CheckitBtn, &QPushButton::clicked, this, &TForm1::CheckitBtnClick);

    // Each guess box holds a mark for its count's verdict, hidden until a check; Enter in the box checks the
    // guesses, as a click on "Check my guesses" does.
    const auto guessBoxes = GuessBoxes();
    for (std::size_t k = 0; k < guessBoxes.size(); ++k) {
        VerdictMarks[k] = guessBoxes[k]->addAction(QIcon(), QLineEdit::TrailingPosition);
        VerdictMarks[k]->setVisible(false);
        connect(guessBoxes[k], &QLineEdit::returnPressed, ui->CheckitBtn, &QPushButton::click);
    }
    // The marks stand for the last check only while nothing it read has changed.
    const auto clearVerdicts = [this] { ShowVerdicts({}); };
    for (QLineEdit* box : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5}) {
        connect(box, &QLineEdit::textChanged, this, clearVerdicts);
    }
    for (QCheckBox* box : {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3}) {
        connect(box, &QCheckBox::toggled, this, clearVerdicts);
    }
    connect(ui->Memo1, &QPlainTextEdit::textChanged, this, clearVerdicts);
    connect(ui->SolveitBtn, &QPushButton::clicked, this, clearVerdicts);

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

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        FollowPalette();
    }
}

void TForm1::FollowPalette() {
    QPalette buttonFace = palette();
    bool windowRecoloured = false;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (buttonFace.color(group, QPalette::Window) != buttonFace.color(group, QPalette::Button)) {
            buttonFace.setColor(group, QPalette::Window, buttonFace.color(group, QPalette::Button));
            windowRecoloured = true;
        }
    }
    if (windowRecoloured) {
        setPalette(buttonFace);  // which sends a palette change that comes back here to the caption
        return;
    }
    QPalette caption = ui->StaticText1->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        caption.setColor(
            group, QPalette::WindowText,
            ReadableBlue(buttonFace.color(group, QPalette::Window), buttonFace.color(group, QPalette::Link)));
    }
    ui->StaticText1->setPalette(caption);
}

void TForm1::Memo1Change() {
    const auto wrap = HoldsRunLongerThan(*ui->Memo1->document(), LongestRunWrappedBetweenWords)
                          ? QTextOption::WrapAnywhere
                          : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (ui->Memo1->wordWrapMode() != wrap) {
        ui->Memo1->setWordWrapMode(wrap);
    }
}

void TForm1::StaticText1Click() {
    QDesktopServices::openUrl(Homepage);
}

quillory::TPuzzleSettings TForm1::ReadSettings() const {
    // The statement as typed: only the document's paragraph separators become line breaks, so that no-break
    // spaces and line separators reach the engine as themselves.
    QString statement = ui->Memo1->document()->toRawText();
    statement.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return {statement.toStdString(),    ui->Edit1->text().toStdString(), ui->Edit2->text().toStdString(),
            ui->CheckBox1->isChecked(), ui->CheckBox2->isChecked(),      ui->CheckBox3->isChecked()};
}

void TForm1::SolveitBtnClick() {
    QStringList lines;
    for (const std::string& line : quillory::SolvePuzzle(ReadSettings(), SentenceTally, WordTable)) {
        lines.append(QString::fromStdString(line));
    }
    ui->Memo3->setPlainText(lines.join(QLatin1Char('\n')));
}

void TForm1::CheckitBtnClick() {
    const auto [guess1, guess2, guess3] = GuessBoxes();
    const quillory::TGuessJudgement judgement =
        quillory::JudgeGuesses(ReadSettings(), SentenceTally, WordTable, guess1->text().toStdString(),
                               guess2->text().toStdString(), guess3->text().toStdString());
    ui->Memo3->setPlainText(QString::fromStdString(judgement.Line));
    ShowVerdicts(judgement.Verdicts);
}

std::array<QLineEdit*, 3> TForm1::GuessBoxes() const {
    return {ui->Edit3, ui->Edit4, ui->Edit5};
}

void TForm1::ShowVerdicts(const std::array<quillory::TCountVerdict, 3>& verdicts) {
    const auto guessBoxes = GuessBoxes();
    for (std::size_t k = 0; k < guessBoxes.size(); ++k) {
        const bool tested = verdicts[k] != quillory::TCountVerdict::NotTested;
        if (tested) {
            VerdictMarks[k]->setIcon(QIcon(new VerdictMark(verdicts[k], guessBoxes[k])));
        }
        VerdictMarks[k]->setVisible(tested);
        guessBoxes[k]->setToolTip(VerdictText(verdicts[k]));
        guessBoxes[k]->setAccessibleDescription(VerdictText(verdicts[k]));
    }
}
