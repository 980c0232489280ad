#pragma once

#include <QAbstractButton>
#include <QColor>

// A command button painted by hand: rounded outline that lights up under the
// mouse and when pressed or checked, a fill colour the owner chooses, and a
// centred text or icon.
class StyledToolButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit StyledToolButton(QWidget *parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor outlineColor() const;
    QColor edgeColor() const;
    void paintContent(QPainter &painter) const;

    bool m_hovered = false;
    QColor m_backgroundColor;
    QColor m_foregroundColor;
    QColor m_highlightColor;
};
