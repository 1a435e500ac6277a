// A one-pixel frame drawn over its parent's edge on whole device pixels. At fractional scales (1.25, and the
// design's own 1.5) the style's frame lands on device pixels that fall outside the widget's clip, and some of
// its sides go missing; this frame is drawn on the outermost pixels inside the clip, so all four show.
#pragma once

#include <QWidget>

class QAbstractScrollArea;

class TWholeFrame : public QWidget {
    Q_OBJECT

public:
    // Replaces the frame of `framed`, a text box say, with this one.
    explicit TWholeFrame(QAbstractScrollArea* framed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
