#pragma once

#include <QColor>
#include <QWidget>

class QFrame;
class QToolButton;

// A colour swatch with a "..." button that opens the standard colour dialog.
class ColorPicker : public QWidget
{
    Q_OBJECT

public:
    explicit ColorPicker(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

signals:
    void colorSelected(QColor color);

private slots:
    void onButtonClicked();

private:
    QColor m_color;
    QFrame *m_frame;
    QToolButton *m_button;
};
