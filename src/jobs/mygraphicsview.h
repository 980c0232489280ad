#pragma once

#include <QGraphicsView>
#include <QList>
#include <QStringList>
#include <QTime>
#include <QTimer>

class QDropEvent;
class QPushButton;
class WorkAreaHost;
class WorkAreaImportPanel;

// One set of job offsets, in millimetres: what the loaded program lines
// already hold (His) and what the user asks for (Cur).
struct IncrementSet
{
    double hisX = 0;
    double hisY = 0;
    double hisZ = 0;
    double curX = 0;
    double curY = 0;
    double curZ = 0;
};

// The work-area view of the main window. Over the scene it carries the open
// button of the import panel, the offset toggle and seventeen offset buttons
// that nudge the loaded job in X, Y and Z; it keeps two sets of offsets, one
// for film-cutting jobs from the library (the phone set) and one for art from
// the import panel (the paper set), and hands every change to the main
// window, which shifts the program. In film cutting it draws a knife-depth
// ruler on its left edge; while the import panel is open it dims itself. The
// wheel zooms about the cursor.
class myGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    enum IncrementMode { PhoneSet = 0, PaperSet = 1 };

    explicit myGraphicsView(QWidget *parent = nullptr);
    ~myGraphicsView() override;

    // The view becomes the panel's parent, hides it until the open button
    // shows it, and passes its G-code on as its own loadGcode.
    void setImportPanel(WorkAreaImportPanel *panel);
    WorkAreaImportPanel *importPanel() const { return m_importPanel; }

    // The main window the view serves; without one there is no job to
    // move, so the offset buttons change nothing.
    void setHost(WorkAreaHost *host) { m_host = host; }
    WorkAreaHost *host() const { return m_host; }

    // Which set the offset buttons change: PhoneSet, PaperSet or, changing
    // nothing, any other value.
    int incrementMode() const { return m_incrementMode; }
    void setIncrementMode(int mode) { m_incrementMode = mode; }
    const IncrementSet &phoneSet() const { return m_sets[PhoneSet]; }
    const IncrementSet &paperSet() const { return m_sets[PaperSet]; }

    // The open button and the offset toggle.
    void setFileButtonsVisible(bool visible);
    bool fileButtonsVisible() const;
    // Reset, the arrows by 10, 1 and 0.1 mm (up, down, left, right each),
    // then Z -1, Z +1, Z -0.1, Z +0.1.
    const QList<QPushButton *> &offsetButtons() const { return m_offsetButtons; }

    void retranslate();

    // The elapsed time of the running job, kept here for the link.
    void setJobTime(const QTime &time) { m_jobTime = time; }
    QTime jobTime() const { return m_jobTime; }

    // The knife depth the ruler marks, in millimetres.
    double rulerDepth() const;

    double xIncrementHisPhone() const { return m_sets[PhoneSet].hisX; }
    double yIncrementHisPhone() const { return m_sets[PhoneSet].hisY; }
    double zIncrementHisPhone() const { return m_sets[PhoneSet].hisZ; }
    double xIncrementCurPhone() const { return m_sets[PhoneSet].curX; }
    double yIncrementCurPhone() const { return m_sets[PhoneSet].curY; }
    double zIncrementCurPhone() const { return m_sets[PhoneSet].curZ; }
    double xIncrementHisPaper() const { return m_sets[PaperSet].hisX; }
    double yIncrementHisPaper() const { return m_sets[PaperSet].hisY; }
    double zIncrementHisPaper() const { return m_sets[PaperSet].hisZ; }
    double xIncrementCurPaper() const { return m_sets[PaperSet].curX; }
    double yIncrementCurPaper() const { return m_sets[PaperSet].curY; }
    double zIncrementCurPaper() const { return m_sets[PaperSet].curZ; }
    void setXIncrementHisPhone(double value) { m_sets[PhoneSet].hisX = value; }
    void setYIncrementHisPhone(double value) { m_sets[PhoneSet].hisY = value; }
    void setZIncrementHisPhone(double value) { m_sets[PhoneSet].hisZ = value; }
    void setXIncrementCurPhone(double value) { m_sets[PhoneSet].curX = value; }
    void setYIncrementCurPhone(double value) { m_sets[PhoneSet].curY = value; }
    void setZIncrementCurPhone(double value) { m_sets[PhoneSet].curZ = value; }
    void setXIncrementHisPaper(double value) { m_sets[PaperSet].hisX = value; }
    void setYIncrementHisPaper(double value) { m_sets[PaperSet].hisY = value; }
    void setZIncrementHisPaper(double value) { m_sets[PaperSet].hisZ = value; }
    void setXIncrementCurPaper(double value) { m_sets[PaperSet].curX = value; }
    void setYIncrementCurPaper(double value) { m_sets[PaperSet].curY = value; }
    void setZIncrementCurPaper(double value) { m_sets[PaperSet].curZ = value; }

signals:
    void analogTriggerDrop(QDropEvent *event);
    void viewMousePress();
    void loadGcode(QStringList lines);

public slots:
    void handleBtnOpenFile();
    void handleBtnDirection(bool checked);
    void handleBtnDefalut();
    void handleBtnUpCM();
    void handleBtnUpMM();
    void handleBtnUpUM();
    void handleBtnDownCM();
    void handleBtnDownMM();
    void handleBtnDownUM();
    void handleBtnLeftCM();
    void handleBtnLeftMM();
    void handleBtnLeftUM();
    void handleBtnRightCM();
    void handleBtnRightMM();
    void handleBtnRightUM();
    // The crossed names are the buttons': "Z -1" (up arrow) is ZPlusMM.
    void handleBtnZPlusUM();
    void handleBtnZPlusMM();
    void handleBtnZReduUM();
    void handleBtnZReduMM();
    void handleTimeOut();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *addButton(const QString &icon, const QString &style, void (myGraphicsView::*slot)());
    void makeOffsetButtons();
    void layOutOverlays();
    void setOffsetButtonsVisible(bool visible);
    void paintDepthRuler(QPainter &painter) const;

    IncrementSet *selectedSet();
    // Changes the asked offsets of the selected set and has the main window
    // shift the job; nothing changes while a job is being sent.
    void nudge(double dx, double dy, double dz);

    WorkAreaHost *m_host = nullptr;
    WorkAreaImportPanel *m_importPanel = nullptr;
    QTime m_jobTime;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_offsetButton = nullptr;
    QList<QPushButton *> m_offsetButtons;
    IncrementSet m_sets[2];
    int m_incrementMode = PhoneSet;
    QTimer m_offsetTimer;
};
