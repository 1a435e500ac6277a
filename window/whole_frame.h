// SPDX-License-Identifier: MIT
// A text box's frame, drawn over its edge on whole device pixels: the control's frame, or its focus ring
// while the box has the focus (control_edges.h). The style's own frame goes, as at fractional scales some of
// its sides go missing.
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
