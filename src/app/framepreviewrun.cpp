/*
 * Makes one button both start and stop a preview run. A click that passes the time guard stops a
 * command list in progress, or else starts a preview from the layout's selection or the loaded
 * program, depending on the tab. Both starts end in startCommandListMode, which needs the queue's
 * command list filled beforehand. The queue's command-list flag is the shared state that decides
 * what the next click means.
 */
#include "framepreviewrun.h"

#include "fenlowlog.h"
#include "framepreview.h"
#include "globalerrortips.h"
#include "grblprotocol.h"
#include "layermainwindow.h"
#include "machineconnection.h"
#include "parametersettings.h"

#include <QAbstractButton>
#include <QDebug>
#include <QTabWidget>

FramePreviewRun::FramePreviewRun(MachineConnection &connection, const Parts &parts, std::function<void()> controlsDue,
                                 std::function<void(const QString &)> statusText)
    : QObject(parts.window)
    , m_connection(connection)
    , m_parts(parts)
    , m_controlsDue(std::move(controlsDue))
    , m_statusText(std::move(statusText))
{
    m_clickGuard.setSingleShot(true);
    m_clickGuard.setInterval(kClickGuardMs);
    connect(&m_clickGuard, &QTimer::timeout, this, [this] { m_clickAllowed = true; });
}

void FramePreviewRun::click()
{
    // A refused click does not restart the timer. With clicks at 0, 300 and 600 ms, the first is
    // taken, the second refused and the third taken, as the guard ran out at 500 ms.
    if (!m_clickAllowed) {
        m_statusText(tr("点太快了"));
        return;
    }
    m_clickAllowed = false;
    m_clickGuard.start();

    const CommandQueue &queue = m_connection.queue();
    // Tested before the tab, so a running list can be stopped from whichever page is open.
    if (queue.commandListMode()) {
        stop();
        return;
    }
    if (m_parts.tabs->currentIndex() != 0) {
        if (!m_parts.layoutEditor->hasSelectedItem())
            m_statusText(tr("没有选中图案"));
        else if (m_parts.layoutEditor->execPreview())
            startCommandListMode();
        return;
    }
    // One line or none counts as no program, the same limit that ControlStates sets for the
    // preview button.
    if (queue.programLines().size() <= 1) {
        m_statusText(tr("没有GCode数据"));
        return;
    }
    startFramePreview();
}

void FramePreviewRun::startFramePreview()
{
    CommandQueue &queue = m_connection.queue();
    const int repeats = m_connection.isWifiConnected() ? FramePreview::kWifiRepeats : FramePreview::kSerialRepeats;
    const FramePreview::Result preview =
        FramePreview::previewList(queue.programLines(), m_parts.panel->previewSpeed(), repeats);
    if (!preview.ok) {
        // A failed outline returns before the queue's command list is touched.
        GlobalErrorTips::instance(m_parts.window)->showTips(tr("No preview information."));
        return;
    }
    *queue.cmdCommands() = preview.commands.toVector();
    startCommandListMode();
}

// Works off the command list that was just filled, as a preview the user can stop.
void FramePreviewRun::startCommandListMode()
{
    CommandQueue &queue = m_connection.queue();
    // The flag is set before the controls are refreshed, so that they are worked out for a running
    // list; the first command goes out last.
    queue.setCommandListMode(true);
    m_controlsDue();
    m_parts.pauseButton->setFocus();
    m_parts.button->setText(tr("停止预览"));
    queue.sendNextCmdCommands();
}

void FramePreviewRun::stop()
{
    CommandQueue &queue = m_connection.queue();
    // Emptied before the hold is sent, so that no further preview command is taken from the list.
    queue.cmdCommands()->clear();
    if (m_connection.isWifiConnected()) {
        m_connection.sendWifiCommand(QString(QLatin1Char(GrblProtocol::kFeedHold)));
        m_connection.grblReset();
    } else if (m_connection.writeSerial(QByteArray(1, GrblProtocol::kFeedHold)) == 1) {
        // The hold goes out as the port takes it; the status reports that
        // follow reset and unlock the machine, once.
        qCDebug(lcFenlow) << "停止成功";
        queue.setAbortPending(true);
        m_connection.abortFollowUp().start(false);
    } else {
        qCDebug(lcFenlow) << "停止失败";
    }
    // The flag falls on each path, also when the hold could not be written, and before the refresh
    // that reads it. The next click then starts a preview again.
    queue.setCommandListMode(false);
    m_controlsDue();
    m_parts.button->setText(tr("开始预览"));
}
