#pragma once

#include "modalanswer.h"
#include "testenv.h"

#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class GrblStandIn;
class frmMain;

// The main window on a data folder of its own, as a window-level test drives
// it: built, closed (which writes the settings file) and built again for a
// second run, connected over serial to the GRBL stand-in.
class MainWindowRig
{
public:
    MainWindowRig();
    ~MainWindowRig();

    frmMain &open();
    void close();
    frmMain *window() const { return m_window.get(); }
    QString settingsPath() const;

    // Lists the stand-in's port and connects to it; true once its reset is answered.
    bool connectSerial(GrblStandIn &machine);

private:
    TestDataDir m_data;
    std::unique_ptr<frmMain> m_window;
};

// The texts of the toasts on show.
QStringList toastTexts();

// Hands every message box that opens while it exists to the handler, once;
// the handler answers it (answer()) or keeps it to answer later.
class MessageBoxWatch
{
public:
    explicit MessageBoxWatch(std::function<void(QMessageBox *)> handler);
    static void answer(QMessageBox *box, QMessageBox::StandardButton button);

private:
    std::function<void(QMessageBox *)> m_handler;
    QList<QPointer<QMessageBox>> m_seen;
    QTimer m_poll;
};

// Collects the program's log lines while it exists.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    int count(const QString &part) const;
};
