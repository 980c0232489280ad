#pragma once

#include <QMutex>
#include <QPointer>
#include <QString>
#include <QThread>

#include <atomic>

class QWidget;

// Scans the working job file "temp.nc" on a worker thread for the X/Y extents
// of its power moves. A failure to open the file is signalled, never shown
// here: windows belong to the GUI thread.
class preViewThread : public QThread
{
    Q_OBJECT

public:
    explicit preViewThread(QObject *parent = nullptr);
    ~preViewThread() override;

    QWidget *ownerWidget() const { return m_ownerWidget; }
    // The scanned file; the working job file unless a caller names another.
    void setFilePath(const QString &path) { m_filePath = path; }
    QString filePath() const { return m_filePath; }

signals:
    void calcVertexComplete(float Xmin, float Xmax, float Ymin, float Ymax);
    // The text of the message box that the owner shows.
    void openFailed(const QString &message);

public slots:
    void stopThread();

protected:
    void run() override;

private:
    QMutex m_mutex;
    std::atomic<bool> stopRequested{false};
    QPointer<QWidget> m_ownerWidget;
    QString m_filePath;
};
