// A text box's frame, drawn over its edge on whole device pixels (device_pixel_edge.h): one pixel in a colour
// that stands out from the window and the box (readable_colour.h), two in the focus ring's colour while the
// box has the focus. The style's own frame goes, as at fractional scales some of its sides go missing.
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
