#pragma once

#include "simulationscene.h"
#include "utils.h"

#include <QMainWindow>
#include <QPointF>
#include <QStringList>

#include <array>

class QTimer;
class QToolButton;

namespace Ui {
class simulation;
}

// The window in which a job is replayed before it burns. The layout editor
// creates it with itself as parent, hands it the job through setGcode and
// shows it; the window deletes itself once closed.
class simulation : public QMainWindow
{
    Q_OBJECT

public:
    // The view options are kept in the settings file; with none given they
    // start off and are not kept.
    explicit simulation(QWidget *parent = nullptr, const QString &settingsFilePath = QString());
    ~simulation() override;

    // Loads a job and shows it whole; an empty list changes nothing.
    void setGcode(const QStringList &lines);

    simulationScene *scene() const { return m_scene; }
    QStringList sourceLines() const { return m_sourceLines; }
    QStringList optimizedLines() const { return m_optimizedLines; }
    const std::array<QPointF, 4> &frameCorners() const { return m_frameCorners; }

    // Playback.
    void setSpeedMode(int mode);
    void togglePlayback();
    void advancePlayback();

    // The view.
    void fitJob();
    void showCursorPosition(const QPointF &position);

    // Commands, each split from its file dialog.
    void openEncryptedGcode();
    void openEncryptedGcodeFile(const QString &path);
    void openPlainGcode();
    void openPlainGcodeFile(const QString &path);
    void showSourceLines();
    void showOptimizedLines();
    void saveFramedGcode();
    void saveFramedGcodeTo(const QString &path);

    void loadViewOptions();
    void placeOverlayButtons();

public slots:
    void changeProgess(int value);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool gcodeWriteByMyGraphicsItem(const QList<QString> &lines);
    void setSceneExtents(const VERTEX &extents);
    void setUpScene();
    void wireCommands();
    void saveViewOptions() const;
    void stopPlayback();

    Ui::simulation *ui;
    const QString m_settingsPath;
    QToolButton *srcButton = nullptr;
    QToolButton *optButton = nullptr;
    simulationScene *m_scene = nullptr;
    QStringList m_sourceLines;
    bool m_fitWhenShown = false;
    QStringList m_optimizedLines;
    QTimer *playTimer = nullptr;
    int speedMode = 1;
    std::array<QPointF, 4> m_frameCorners;
};
