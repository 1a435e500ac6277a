// SPDX-License-Identifier: MIT
#include "form1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDesktopServices>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QStringList>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "about_box.h"
#include "accessible_roles.h"
#include "announcement.h"
#include "announcer.h"
#include "count_names.h"
#include "game_menu.h"
#include "how_to_play_dialog.h"
#include "level_choice.h"
#include "mark_overlay.h"
#include "menu_keys.h"
#include "puzzle_maker.h"
#include "readable_colour.h"
#include "readable_style.h"
#include "result_copy.h"
#include "screen_follower.h"
#include "shortcuts_dialog.h"
#include "statement_wrap.h"
#include "ui_form1.h"
#include "verdict_mark.h"
#include "well_formed_utf8.h"
#include "whole_frame.h"
#include "window_placement.h"

namespace {

const QUrl Homepage(QStringLiteral(QUILLORY_HOMEPAGE));

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TForm1>()),
      Scroller(new QScrollArea(this)),
      Design(new QWidget),
      ScreenFollower(new TScreenFollower(*this, [this] { PlaceOnScreen(); })),
      Menu(new TGameMenu(this)),
      Random([] { return QRandomGenerator::global()->generate(); }) {
    quillory::InstallAccessibleRoles();
    Design->setObjectName(QStringLiteral("Form1Design"));
    // Designer stores whole point sizes only; the form's own font is 8.5 pt, which every control without a
    // font of its own inherits. Set first, so that the controls start with it.
    QFont defaultFont(QStringLiteral("Arial"));
    defaultFont.setPointSizeF(8.5);
    Design->setFont(defaultFont);
    ui->setupUi(Design);
    setWindowTitle(Design->windowTitle());
    DesignedGuesses = {ui->Edit3->text(), ui->Edit4->text(), ui->Edit5->text()};
    Game = quillory::FirstGame(ReadSettings());
    Announcer = new TAnnouncer(this);
    setWindowIcon(QIcon(QStringLiteral(":/quillory.svg")));

    // The design's size is the least that the window shows, with scroll bars where the window is smaller.
    // Larger (maximised or full screen), the panel fills the area above the caption, which spans the bottom
    // edge, and every other control keeps its place from its parent's top-left corner.
    auto* docked = new QVBoxLayout(Design);
    docked->setContentsMargins(0, 0, 0, 0);
    docked->setSpacing(0);
    docked->addWidget(ui->Panel1, 1);
    ui->StaticText1->setFixedHeight(ui->StaticText1->height());
    docked->addWidget(ui->StaticText1);
    Scroller->setWidget(Design);
    Scroller->setWidgetResizable(true);
    Scroller->setFrameShape(QFrame::NoFrame);
    Scroller->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(Menu);
    layout->addWidget(Scroller);

    FollowPalette();

    // Frames, check boxes and focus rings that show in every colour scheme.
    auto* readable = new TReadableStyle;
    readable->setParent(this);
    qApp->installEventFilter(readable);
    for (QWidget* control : Design->findChildren<QWidget*>()) {
        control->setStyle(readable);
    }

    // The text boxes' frames, whole at every scale; their scroll bars, always off, out of the accessible
    // tree.
    for (QPlainTextEdit* box : std::initializer_list<QPlainTextEdit*>{ui->Memo1, ui->Memo2, ui->Memo3}) {
        new TWholeFrame(box);
        quillory::LeaveOutHiddenScrollBars(*box);
    }

    // The form's check-box rows are lower than a check box. Each box grows to its size hint about its row's
    // middle, so that its indicator is drawn whole and its text stays on the row.
    for (QCheckBox* box : {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3}) {
        const QRect row = box->geometry();
        const int grown = std::max(row.height(), box->sizeHint().height()) - row.height();
        box->setGeometry(row.adjusted(0, -grown / 2, 0, grown - grown / 2));
    }

    ui->StaticText1->setText(QStringLiteral(QUILLORY_CAPTION));
    connect(ui->StaticText1, &TCaptionLink::activated, this, &TForm1::StaticText1Click);

    connect(ui->Memo1->document(), &QTextDocument::contentsChange, this, &TForm1::Memo1Change);

    // Each box holds only as much as the window can lay out at once; a paste or typing cut to fit is said
    // in the answer box, as every outcome is.
    using quillory::TInputBox;
    const std::pair<TMultiLineEdit*, TInputBox> multiLineBoxes[] = {{ui->Memo1, TInputBox::Statement},
                                                                    {ui->Memo2, TInputBox::Instructions},
                                                                    {ui->Memo3, TInputBox::Answers}};
    for (const auto& [box, kind] : multiLineBoxes) {
        box->setMaxLength(quillory::LongestText(kind));
        connect(box, &TMultiLineEdit::textCut, this, [this, cutBox = kind] { ShowTextCut(cutBox); });
    }
    const std::pair<TLineEdit*, TInputBox> lineBoxes[] = {
        {ui->Edit1, TInputBox::Letter1}, {ui->Edit2, TInputBox::Letter2}, {ui->Edit3, TInputBox::Guess1},
        {ui->Edit4, TInputBox::Guess2},  {ui->Edit5, TInputBox::Guess3},
    };
    for (const auto& [box, kind] : lineBoxes) {
        box->setMaxLength(quillory::LongestText(kind));
        connect(box, &TLineEdit::textCut, this, [this, cutBox = kind] { ShowTextCut(cutBox); });
    }
    // A letter's switch is named by its visible words and the letter, as the box holds it, so that a name
    // spoken or said to speech input matches what the eye sees.
    for (const auto& [box, letter] :
         {std::pair{ui->CheckBox1, ui->Edit1}, std::pair{ui->CheckBox2, ui->Edit2}}) {
        const auto nameSwitch = [checkBox = box, letterBox = letter] {
            checkBox->setAccessibleName((checkBox->text() + QLatin1Char(' ') + letterBox->text()).trimmed());
        };
        nameSwitch();
        connect(letter, &QLineEdit::textChanged, box, nameSwitch);
    }
    // Each guess box is named by its count, and so by the letter that its count tests.
    NameGuessBoxes();
    for (QLineEdit* letter : {ui->Edit1, ui->Edit2}) {
        connect(letter, &QLineEdit::textChanged, this, &TForm1::NameGuessBoxes);
    }

    // Alt+S and Alt+C press the buttons, whose captions stay as designed: the style underlines the letter
    // only while Alt is held, as the desktop does.
    for (const auto& [button, mnemonic] :
         {std::pair{ui->SolveitBtn, QLatin1Char('S')}, std::pair{ui->CheckitBtn, QLatin1Char('C')}}) {
        QString caption = button->text();
        caption.insert(caption.indexOf(mnemonic), QLatin1Char('&'));
        button->setText(caption);
    }
    connect(ui->SolveitBtn, &QPushButton::clicked, this, &TForm1::SolveitBtnClick);
    connect(ui->CheckitBtn, &QPushButton::clicked, this, &TForm1::CheckitBtnClick);

    // Enter in a guess box checks the guesses, as a click on "Check my guesses" does.
    for (QLineEdit* box : GuessBoxes()) {
        connect(box, &QLineEdit::returnPressed, ui->CheckitBtn, &QPushButton::click);
    }
    // The verdicts stand for the last check only while nothing it read has changed; a revealed word's mark
    // stands while its box still reads as that word's number.
    const auto clearVerdicts = [this] {
        const auto guesses = Guesses();
        ShowMarks(quillory::StandingMarks(Game, ReadSettings(), guesses[0], guesses[1], guesses[2]));
    };
    for (QLineEdit* box : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5}) {
        connect(box, &QLineEdit::textChanged, this, clearVerdicts);
    }
    for (QCheckBox* box : {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3}) {
        connect(box, &QCheckBox::toggled, this, clearVerdicts);
    }
    connect(ui->Memo1, &QPlainTextEdit::textChanged, this, clearVerdicts);
    connect(ui->SolveitBtn, &QPushButton::clicked, this, clearVerdicts);

    connect(Menu->NewPuzzle, &QAction::triggered, this, &TForm1::NewPuzzleClick);
    connect(Menu->TodaysPuzzle, &QAction::triggered, this, &TForm1::TodaysPuzzleClick);
    connect(Menu->Check, &QAction::triggered, ui->CheckitBtn, &QPushButton::click);
    connect(Menu->Hint, &QAction::triggered, this, &TForm1::HintClick);
    connect(Menu->Solve, &QAction::triggered, ui->SolveitBtn, &QPushButton::click);
    connect(Menu->StartOver, &QAction::triggered, this, &TForm1::StartOverClick);
    connect(Menu->CopyResult, &QAction::triggered, this, &TForm1::CopyResultClick);
    connect(Menu->Quit, &QAction::triggered, this, &QWidget::close);
    connect(Menu->HowToPlay, &QAction::triggered, this, &TForm1::HowToPlayClick);
    connect(Menu->KeyboardShortcuts, &QAction::triggered, this, &TForm1::KeyboardShortcutsClick);
    connect(Menu->About, &QAction::triggered, this, &TForm1::AboutClick);

    // The focus brings its whole control into view, however it comes: by Tab, by a click or by assistive
    // technology. Qt's scroll area follows Tab alone, and a line edit's cursor rather than the edit.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
        if (now != nullptr && Design->isAncestorOf(now)) {
            BringIntoView(now);
        }
    });

    ui->SolveitBtn->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::SetRandomSource(TRandomSource random) {
    Random = std::move(random);
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        FollowPalette();
    }
}

void TForm1::FollowPalette() {
    // The window's colour comes from the application's palette, not from what this window set before.
    const QPalette scheme = QApplication::palette(this);
    QPalette buttonFace = palette();
    bool windowRecoloured = false;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor window = quillory::WindowColour(scheme.color(group, QPalette::Button),
                                                     scheme.color(group, QPalette::Window),
                                                     scheme.color(group, QPalette::Base));
        if (buttonFace.color(group, QPalette::Window) != window) {
            buttonFace.setColor(group, QPalette::Window, window);
            windowRecoloured = true;
        }
    }
    if (windowRecoloured) {
        setPalette(buttonFace);  // which sends a palette change that comes back here to the caption
        return;
    }
    QPalette caption = ui->StaticText1->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        caption.setColor(group, QPalette::WindowText,
                         quillory::ReadableBlue(buttonFace.color(group, QPalette::Window),
                                                buttonFace.color(group, QPalette::Link)));
    }
    ui->StaticText1->setPalette(caption);
    // The instructions show as the desktop's tooltips do, on its own colour for information, in its text
    // colour where that reads there.
    QPalette instructions = ui->Memo2->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor fill = scheme.color(group, QPalette::ToolTipBase);
        instructions.setColor(group, QPalette::Base, fill);
        instructions.setColor(group, QPalette::Text,
                              quillory::ReadableText(scheme.color(group, QPalette::ToolTipText), fill));
    }
    ui->Memo2->setPalette(instructions);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!PlacedOnScreen) {
        PlacedOnScreen = true;
        ScreenFollower->Place();
        windowHandle()->installEventFilter(this);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // An X11 window manager frames the window only once it is shown, before it shows it: when the window is
    // first shown with a frame that its placement did not allow for, it is placed again, once.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        const QMargins frame = windowHandle()->frameMargins();
        if (frame != PlacementFrame && !isMaximized()) {
            ScreenFollower->Place();
        }
        if (!frame.isNull()) {
            windowHandle()->removeEventFilter(this);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::PlaceOnScreen() {
    PlacementFrame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    // The menu bar is as high as the layout makes it for the design's width; hidden, where the desktop
    // shows the menus itself, it takes no room.
    // The design's size as designed, its least, whatever size the window has given it since.
    const int menuBarHeight = Menu->isHidden() ? 0 : Menu->heightForWidth(Design->minimumWidth());
    const auto placement = quillory::PlaceWindow(screen()->availableGeometry(), PlacementFrame,
                                                 Design->minimumSize(), menuBarHeight);
    // Placed again on another screen, where the design fits, a window maximised by the last placement is
    // restored first, to the placed geometry: given while the window is still maximised, it is the geometry
    // that restoring gives back. Otherwise Qt 6.11 restores the geometry from the screen before, a moment
    // later, and takes the window back to that screen with it.
    if (!placement.maximised && isMaximized()) {
        setGeometry(placement.client);
        setWindowState(windowState() & ~Qt::WindowMaximized);
    }
    // Where no window manager maximises it, the window keeps this, the whole available area.
    setGeometry(placement.client);
    if (placement.maximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TForm1::Memo1Change() {
    const auto wrap = quillory::StatementWrapMode(*ui->Memo1->document());
    if (ui->Memo1->wordWrapMode() != wrap) {
        ui->Memo1->setWordWrapMode(wrap);
    }
}

void TForm1::ShowAnswer(const std::vector<std::string>& lines, const std::vector<std::string>& announced) {
    QStringList shown;
    for (const std::string& line : lines) {
        shown.append(QString::fromStdString(line));
    }
    ui->Memo3->setPlainText(shown.join(QLatin1Char('\n')));
    Announcer->Announce(QString::fromStdString(quillory::BriefAnnouncement(announced)));
}

void TForm1::BringIntoView(QWidget* control) {
    // The control's middle with half its size for margins: the whole control, or, where it is larger than
    // the view, its middle, as Qt's scroll area does after Tab. Where it is in view already, nothing moves.
    const QRect area(control->mapTo(Design, QPoint(0, 0)), control->size());
    const QSize view = Scroller->viewport()->size();
    const auto margin = [](int length, int room) { return length <= room ? length / 2 + 1 : 0; };
    Scroller->ensureVisible(area.center().x(), area.center().y(), margin(area.width(), view.width()),
                            margin(area.height(), view.height()));
}

void TForm1::ShowTextCut(quillory::TInputBox box) {
    const std::vector<std::string> line{quillory::TextCutLine(box)};
    if (box != quillory::TInputBox::Answers) {
        ShowAnswer(line, line);
        return;
    }
    // What the player has just pasted into the answer box stays; the line follows it, once, within the
    // paste's undo step, in which the box says that it cut.
    const QString said = QString::fromStdString(line.front());
    if (!ui->Memo3->toPlainText().endsWith(said)) {
        ui->Memo3->appendPlainText(said);
    }
    Announcer->Announce(QString::fromStdString(quillory::BriefAnnouncement(line)));
}

void TForm1::StaticText1Click() {
    QDesktopServices::openUrl(Homepage);
}

QString TForm1::TypedStatement() const {
    // No-break spaces and line separators stay themselves, which toPlainText would make spaces and line
    // feeds.
    QString statement = ui->Memo1->document()->toRawText();
    statement.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return statement;
}

quillory::TPuzzleSettings TForm1::ReadSettings() const {
    using quillory::WellFormedUtf8;
    return {WellFormedUtf8(TypedStatement()),  WellFormedUtf8(ui->Edit1->text()),
            WellFormedUtf8(ui->Edit2->text()), ui->CheckBox1->isChecked(),
            ui->CheckBox2->isChecked(),        ui->CheckBox3->isChecked()};
}

void TForm1::SolveitBtnClick() {
    const std::vector<std::string> lines = quillory::SolvePuzzle(ReadSettings(), SentenceTally, WordTable);
    ShowAnswer(lines, lines);
    BringIntoView(ui->Memo3);
}

std::array<std::string, 3> TForm1::Guesses() const {
    const auto boxes = GuessBoxes();
    return {quillory::WellFormedUtf8(boxes[0]->text()), quillory::WellFormedUtf8(boxes[1]->text()),
            quillory::WellFormedUtf8(boxes[2]->text())};
}

void TForm1::CheckitBtnClick() {
    const auto guesses = Guesses();
    const quillory::TPuzzleSettings settings = ReadSettings();
    const quillory::TGameAnswer answer =
        quillory::CheckGame(Game, settings, guesses[0], guesses[1], guesses[2]);
    ShowMarks(answer.Marks);
    // The lines, then each box's mark, as the eye sees them all at once.
    std::vector<std::string> announced = answer.Lines;
    for (std::string& line : quillory::GuessMarkLines(settings, answer.Marks)) {
        announced.push_back(std::move(line));
    }
    ShowAnswer(answer.Lines, announced);
    BringIntoView(ui->Memo3);
}

void TForm1::Play(const quillory::TGame& game, const std::string& line) {
    Game = game;
    const quillory::TPuzzleSettings& puzzle = Game.Given;
    ui->Memo1->setPlainText(QString::fromStdString(puzzle.Sentence));
    ui->Edit1->setText(QString::fromStdString(puzzle.Letter1Text));
    ui->Edit2->setText(QString::fromStdString(puzzle.Letter2Text));
    const std::array<QCheckBox*, 3> switchBoxes{ui->CheckBox1, ui->CheckBox2, ui->CheckBox3};
    const std::array<bool, 3> switches{puzzle.CountLetter1, puzzle.CountLetter2, puzzle.CountVowels};
    for (std::size_t k = 0; k < switchBoxes.size(); ++k) {
        switchBoxes[k]->setChecked(switches[k]);
    }
    const auto guessBoxes = GuessBoxes();
    for (std::size_t k = 0; k < guessBoxes.size(); ++k) {
        guessBoxes[k]->setText(DesignedGuesses[k]);
    }
    ShowMarks({});
    ShowAnswer({line}, {line});
    BringIntoView(ui->Memo3);
}

void TForm1::NewPuzzleClick() {
    const quillory::TGame made = quillory::MadeGame(Menu->Level->Chosen(), Random(), ReadSettings());
    Play(made, quillory::GameLine(made));
}

void TForm1::TodaysPuzzleClick() {
    const QDate today = QDate::currentDate();
    const quillory::TGame days = quillory::DayGame({today.year(), today.month(), today.day()});
    Play(days, quillory::GameLine(days));
}

void TForm1::HintClick() {
    const auto guesses = Guesses();
    const quillory::TPuzzleSettings settings = ReadSettings();
    const quillory::THintAnswer hint = quillory::HintGame(Game, settings, guesses[0], guesses[1], guesses[2]);
    // Only the step that fills a box changes what the boxes show, and then they are heard as a check's are.
    std::vector<std::string> announced = hint.Answer.Lines;
    if (hint.Step == 3) {
        GuessBoxes()[hint.Box]->setText(QString::fromStdString(hint.Word));
        ShowMarks(hint.Answer.Marks);
        for (std::string& line : quillory::GuessMarkLines(settings, hint.Answer.Marks)) {
            announced.push_back(std::move(line));
        }
    }
    ShowAnswer(hint.Answer.Lines, announced);
    BringIntoView(ui->Memo3);
}

void TForm1::StartOverClick() {
    Play(quillory::StartOver(Game), quillory::StartOverLine);
}

void TForm1::CopyResultClick() {
    QGuiApplication::clipboard()->setText(ResultText(Game, ReadSettings(), Menu->Level->Chosen()));
    ShowAnswer({quillory::ResultCopiedLine}, {quillory::ResultCopiedLine});
    BringIntoView(ui->Memo3);
}

void TForm1::HowToPlayClick() {
    if (HowToPlay == nullptr) {
        HowToPlay = new THowToPlayDialog(Menu->Commands(), this);
        quillory::ReachMenusFrom(*HowToPlay, *Menu);
    }
    HowToPlay->show();
    HowToPlay->raise();
    HowToPlay->activateWindow();
}

void TForm1::KeyboardShortcutsClick() {
    if (Shortcuts == nullptr) {
        // The keys that no command holds: the one that opens the menus, and the buttons' mnemonics.
        QList<TShortcutsDialog::TOtherKey> otherKeys{
            {QStringLiteral("Open the menus"), Menu->OpenMenus->key()}};
        for (const QPushButton* button : {ui->SolveitBtn, ui->CheckitBtn}) {
            otherKeys.append(
                {QString(button->text()).remove(QLatin1Char('&')), QKeySequence::mnemonic(button->text())});
        }
        Shortcuts = new TShortcutsDialog(Menu->Commands(), otherKeys, this);
        quillory::ReachMenusFrom(*Shortcuts, *Menu);
    }
    Shortcuts->show();
    Shortcuts->raise();
    Shortcuts->activateWindow();
}

void TForm1::AboutClick() {
    quillory::ShowAbout(this);
}

void TForm1::NameGuessBoxes() {
    const quillory::TPuzzleSettings letters{
        {}, quillory::WellFormedUtf8(ui->Edit1->text()), quillory::WellFormedUtf8(ui->Edit2->text())};
    const auto boxes = GuessBoxes();
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        boxes[k]->setAccessibleName(QString::fromStdString(quillory::GuessBoxName(letters, k)));
    }
}

std::array<QLineEdit*, 3> TForm1::GuessBoxes() const {
    return {ui->Edit3, ui->Edit4, ui->Edit5};
}

void TForm1::ShowMarks(const std::array<quillory::TGuessMark, 3>& marks) {
    const auto guessBoxes = GuessBoxes();
    for (std::size_t k = 0; k < guessBoxes.size(); ++k) {
        if (GuessMarks[k] == nullptr) {
            GuessMarks[k] = new TMarkOverlay(guessBoxes[k]);
        }
        GuessMarks[k]->Show(quillory::GuessMark(marks[k], guessBoxes[k]));
        const QString said = QString::fromStdString(quillory::GuessMarkText(marks[k]));
        guessBoxes[k]->setToolTip(said);
        // The verdict, then what the box takes, as the label above the boxes says it.
        guessBoxes[k]->setAccessibleDescription(
            said.isEmpty() ? ui->Label2->text() : said + QStringLiteral(". ") + ui->Label2->text());
    }
}
