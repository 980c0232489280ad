#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

class QTimer;

// One toast: a dark rounded box with white text that fades in, stays three
// seconds, then fades and shrinks while it is taken away.
class promptErrorWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int m_transparencyValue READ transparencyValue WRITE setTransparencyValue)
    Q_PROPERTY(QSize m_drawSize READ drawSize WRITE setDrawSize)

public:
    static constexpr int kHeight = 40;
    static constexpr int kDisplayTimeMs = 3000;
    static constexpr int kRemovalDelayMs = 200;

    explicit promptErrorWidget(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setWidth(int width);
    int toastWidth() const { return m_width; }

    int transparencyValue() const { return m_transparencyValue; }
    void setTransparencyValue(int value);
    QSize drawSize() const { return m_drawSize; }
    void setDrawSize(const QSize &size);

    static QFont toastFont();
    // Moves a property of a toast to a value with the toasts' easing; the
    // animation deletes itself at the end.
    static void animate(QObject *target, const QByteArray &property, const QVariant &to, int durationMs);

signals:
    void deleteWidget();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void startFade();

    QString m_text;
    int m_width = 0;
    int m_transparencyValue = 0;
    QSize m_drawSize{0, 0};
    const int m_radius = 4;
    QTimer *m_fadeTimer = nullptr;
    QTimer *m_removalTimer = nullptr;
};
