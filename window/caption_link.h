// SPDX-License-Identifier: MIT
// The caption at the bottom of the window: a label that acts as a link. A left click on it (pressed and
// released on it), Enter or Space while it has the focus, which Tab gives it, or its accessible Press action
// emits activated(); assistive technology sees a link named by its text. Its focus ring stands out from the
// window as the controls' rings do.
#pragma once

#include <QLabel>

class TCaptionLink : public QLabel {
    Q_OBJECT

public:
    explicit TCaptionLink(QWidget* parent = nullptr);

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
