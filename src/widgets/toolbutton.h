#pragma once

#include <QToolButton>

// A tool button of the layout editor: grey caption at rest, a grey plate under
// the mouse, and a black bar at its left edge while its tool is chosen.
class ToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit ToolButton(QWidget *parent = nullptr);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateLook();

    bool m_hovered = false;
};
