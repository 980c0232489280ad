#pragma once

#include <QWidget>

class QLabel;

// The cut-count strip under the work area: a blue bar over a white track with
// "passes done / passes in all" at its right end. It takes the size of the
// widget it is built on.
class myProgress : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTextWidth = 250;

    explicit myProgress(QWidget *parent);

    void setCurrent(int current);
    void setTotal(int total);
    void setValue(int percent);
    // The text at the strip's left end (the running job's time).
    void setLeftText(const QString &text);
    QString leftText() const;
    void retranslate() { showCounts(); }

    int barWidth() const;
    QString countText() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showCounts();

    QLabel *m_track;
    QLabel *m_bar;
    QLabel *m_countText;
    QLabel *m_leftText;
    int m_current = 0;
    int m_total = 1;
    int m_referenceWidth = 0;
};
