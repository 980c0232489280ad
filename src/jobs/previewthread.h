#pragma once

#include <QMutex>
#include <QThread>

// Worker thread of the work area's extents scanner.
class preViewThread : public QThread
{
    Q_OBJECT

public:
    explicit preViewThread(QObject *parent = nullptr);

private:
    QMutex m_mutex;
};
