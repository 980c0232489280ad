#include "previewthread.h"

preViewThread::preViewThread(QObject *parent)
    : QThread(parent)
{
}
