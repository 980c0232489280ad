#include "mainwindowrig.h"

#include "commandqueue.h"
#include "dialogconnectcomlist.h"
#include "frmmain.h"
#include "globalerrortips.h"
#include "grblstandin.h"
#include "prompterrorwidget.h"
#include "serialportlister.h"

#include <QAbstractButton>
#include <QPointer>
#include <QSettings>

MainWindowRig::MainWindowRig() = default;

MainWindowRig::~MainWindowRig()
{
    // Destroys the window while the rig's members, m_data among them, still exist.
    close();
}

frmMain &MainWindowRig::open()
{
    // Without this the new window would be built while the old one still lives.
    close();
    m_window = std::make_unique<frmMain>();
    m_window->show();
    GlobalErrorTips::instance(m_window.get());
    return *m_window;
}

void MainWindowRig::close()
{
    m_window.reset();
}

QString MainWindowRig::settingsPath() const
{
    return m_data.path() + QStringLiteral("/settings.ini");
}

bool MainWindowRig::connectSerial(GrblStandIn &machine)
{
    {
        // The scope matters: QSettings writes the value to the file when destroyed, before
        // reflashCom() runs.
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(SerialPortLister::settingsKey(), QString::fromLatin1(machine.slavePath()));
    }
    m_window->findChild<DialogConnectComList *>()->reflashCom();
    emit m_window->findChild<DialogConnectComList *>()->wiredConnection();
    // Fails at once if the port did not open; otherwise handles events for up to 5 seconds until
    // the reset has completed.
    return m_window->serialPort().isOpen()
           && machine.waitFor([this] { return m_window->connection().queue().resetCompleted(); });
}

QStringList toastTexts()
{
    QStringList texts;
    for (promptErrorWidget *toast : GlobalErrorTips::instance()->toastList())
        texts << toast->text();
    return texts;
}

MessageBoxWatch::MessageBoxWatch(std::function<void(QMessageBox *)> handler)
    : m_handler(std::move(handler))
{
    // A timer still fires inside a modal box's own event loop, so the box is found while the code
    // that opened it is blocked.
    m_poll.setInterval(5);
    QObject::connect(&m_poll, &QTimer::timeout, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || m_seen.contains(box))
            return;
        // Noted before the handler runs, so a handler that processes events is not called again
        // for the same box.
        m_seen.append(box);
        m_handler(box);
    });
    m_poll.start();
}

// The click waits for the event loop, letting the handler return first. With box as context,
// nothing happens if it is destroyed earlier.
void MessageBoxWatch::answer(QMessageBox *box, QMessageBox::StandardButton button)
{
    // A box that lacks the button is turned down: the test then fails on
    // what it checks next, not on a null pointer.
    QTimer::singleShot(0, box, [box, button] {
        if (QAbstractButton *pressed = box->button(button))
            pressed->click();
        else
            box->reject();
    });
}

namespace {

// Qt takes a plain function as handler, which cannot carry an object, so this state lives outside
// LogCapture.
QStringList capturedLines;
QtMessageHandler previousHandler = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    capturedLines << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// Captures must not nest: a second one would record capture() as its own previous handler.
LogCapture::LogCapture()
{
    capturedLines.clear();
    previousHandler = qInstallMessageHandler(capture);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previousHandler);
    capturedLines.clear();
}

int LogCapture::count(const QString &part) const
{
    int found = 0;
    // Counts lines, not occurrences: a line containing the text twice adds one.
    for (const QString &line : qAsConst(capturedLines))
        found += line.contains(part) ? 1 : 0;
    return found;
}
