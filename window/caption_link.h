// The caption at the bottom of the window: a label that acts as a link. A left click on it, or its
// accessible Press action, emits activated(); assistive technology sees a link named by its text.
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
};
