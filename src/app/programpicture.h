#pragma once

#include <QCoreApplication>
#include <QObject>

class MachineConnection;
class QWidget;
class ncGraphicsItem;

// The program's picture in the work area: every change of the program
// redraws the job item from it in one pass, so the picture always shows
// what Send would stream. A long program draws under a progress dialog;
// cancelling it empties the program too.
class ProgramPicture : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(frmMain)

public:
    ProgramPicture(MachineConnection &connection, ncGraphicsItem *item, QWidget *window);

private:
    void draw();


private:
    MachineConnection &m_connection;
    ncGraphicsItem *m_item;
    QWidget *m_window;
};
