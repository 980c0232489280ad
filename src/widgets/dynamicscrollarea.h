#pragma once

#include <QScrollArea>

class QPropertyAnimation;

// A side panel of the layout editor that slides and grows into place.
class DynamicScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit DynamicScrollArea(QWidget *parent = nullptr);

    void animateTo(QPoint pos, QSize size, int duration, bool expanded);
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded) { m_expanded = expanded; }

protected:
    void enterEvent(QEvent *event) override;

private:
    QPropertyAnimation *m_animation;
    bool m_expanded = false;
};
