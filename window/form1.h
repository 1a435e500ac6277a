// The program's one window: the statement, the tested letters and their switches, the guesses and the
// answers. Its layout lives in form1.ui; the handlers only turn control values into engine calls and back.
#pragma once

#include <QWidget>
#include <memory>

#include "engine/commands.h"

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The caption's accessible press action runs StaticText1Click, as a click does.
    friend class TCaptionAccessible;

    void StaticText1Click();
    // Keeps the statement's wrapping in step with its text.
    void Memo1Change();
    void SolveitBtnClick();
    void CheckitBtnClick();

    // The window takes the palette's button-face colour, and the caption a blue that reads on it.
    void FollowPalette();
    [[nodiscard]] quillory::TPuzzleSettings ReadSettings() const;

    std::unique_ptr<Ui::TForm1> ui;
    quillory::TWordTable WordTable;
    quillory::TWordCountRec SentenceTally;
};
