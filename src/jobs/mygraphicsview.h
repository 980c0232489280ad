#pragma once

#include <QGraphicsView>
#include <QTime>

class QDropEvent;

// The work-area view of the main window.
class myGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit myGraphicsView(QWidget *parent = nullptr);

    void setJobTime(const QTime &time) { m_jobTime = time; }
    QTime jobTime() const { return m_jobTime; }
    void setFileButtonsVisible(bool visible) { m_fileButtonsVisible = visible; }
    bool fileButtonsVisible() const { return m_fileButtonsVisible; }

    void setXIncrementCurPhone(double value) { m_xIncrementCurPhone = value; }
    void setXIncrementHisPhone(double value) { m_xIncrementHisPhone = value; }
    void setYIncrementCurPhone(double value) { m_yIncrementCurPhone = value; }
    void setYIncrementHisPhone(double value) { m_yIncrementHisPhone = value; }
    void setZIncrementCurPhone(double value) { m_zIncrementCurPhone = value; }
    void setZIncrementHisPhone(double value) { m_zIncrementHisPhone = value; }
    void setZIncrementCurPaper(double value) { m_zIncrementCurPaper = value; }
    void setZIncrementHisPaper(double value) { m_zIncrementHisPaper = value; }
    double xIncrementCurPhone() const { return m_xIncrementCurPhone; }
    double xIncrementHisPhone() const { return m_xIncrementHisPhone; }
    double yIncrementCurPhone() const { return m_yIncrementCurPhone; }
    double yIncrementHisPhone() const { return m_yIncrementHisPhone; }
    double zIncrementCurPhone() const { return m_zIncrementCurPhone; }
    double zIncrementHisPhone() const { return m_zIncrementHisPhone; }
    double zIncrementCurPaper() const { return m_zIncrementCurPaper; }
    double zIncrementHisPaper() const { return m_zIncrementHisPaper; }

    void retranslateUi() {}

signals:
    void analogTriggerDrop(QDropEvent *event);

private:
    QTime m_jobTime;
    bool m_fileButtonsVisible = true;
    double m_xIncrementCurPhone = 0;
    double m_xIncrementHisPhone = 0;
    double m_yIncrementCurPhone = 0;
    double m_yIncrementHisPhone = 0;
    double m_zIncrementCurPhone = 0;
    double m_zIncrementHisPhone = 0;
    double m_zIncrementCurPaper = 0;
    double m_zIncrementHisPaper = 0;
};
