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
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int kCaptionPointSize = 9;
    static constexpr int kRestingPadding = 10;
    static constexpr int kIconGap = 4;        // between picture and caption, as the style draws them
    static constexpr int kFrameRoom = 3;      // the style's frame and margin, each side
    static constexpr int kSmallestIcon = 12;

    void updateLook();
    int captionHeight() const;
    int restingTopPadding() const;
    void fitPictureAndCaption();

    QSize m_designedIconSize;

    bool m_hovered = false;
};
