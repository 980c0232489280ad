#pragma once

#include <QPointer>
#include <QScrollArea>

class QPropertyAnimation;

// The SD-card drawer at the window's side: it slides open to 260 pixels and
// closed to nothing, and tells its owner every time its width changes.
class sdCardScrollarea : public QScrollArea
{
    Q_OBJECT
    Q_PROPERTY(int m_width READ getWidth WRITE setWidth)

public:
    static constexpr int kOpenWidth = 260;
    static constexpr int kSlideMs = 300;

    explicit sdCardScrollarea(QWidget *parent = nullptr);

    int getWidth() const { return m_width; }
    void setWidth(int width) { m_width = width; }

    void slideIn();
    void slideOut();
    void collapse();

    QSize sizeHint() const override;

signals:
    void updateUI();

private:
    void slideTo(int from, int to);
    void applyWidth(int width);

    int m_width = 0;
    QPointer<QPropertyAnimation> m_slide;
};
