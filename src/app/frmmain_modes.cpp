// The machine model and the work mode: the model's camera calibration, the
// controls and GRBL motion settings of each work mode, and the clamp and
// Z-axis controls.
#include "frmmain.h"

#include "ui_frmmain.h"

#include "jobfiles.h"
#include "layermainwindow.h"

#include "frmsettings.h"
#include "globalerrortips.h"
#include "ncgraphicsitem.h"
#include "statusbarview.h"
#include "switchmodetips.h"


namespace {

// A mode switch empties the program; under a running job that would cut
// the job short.
bool refusedWhileSending(bool sending)
{
    if (sending)
        GlobalErrorTips::instance()->showTips(QCoreApplication::translate("frmMain", "正在发送文件,不能切换模式"));
    return sending;
}

} // namespace

void frmMain::switchWorkMode(int mode)
{
    if (refusedWhileSending(m_commandQueue.sending()))
        return;
    const int previous = m_workMode;
    m_workMode = mode;
    if (m_connectionHost.motionSettingsAllowed())
        startCmdCommandsDelayed(WorkMode::motionSettings(mode));
    const WorkMode::Controls controls = WorkMode::controls(mode);
    if (controls.known) {
        ui->label_Mode->setText(tr(WorkMode::labelSource(m_workMode)));
        ui->graphicsView->setFileButtonsVisible(controls.fileButtons);
        ui->grpCutting->setVisible(controls.cuttingGroup);
        setZeroButtonsVisible(controls.zeroButtons);
        setClampButtonsVisible(controls.clampButtons);
        setZJogControlsVisible(controls.zJog);
        ui->grpJog->setVisible(controls.jogGroup);
        ui->groupBox_3->setVisible(controls.jobGroup);
        if (controls.laserOff && m_serialPort.isOpen())
            writeRawLaserLine(QStringLiteral("M5"));
    }
    // Re-applied (at start-up, after an identification) the mode changes no
    // tool: the job and the page stay as the user left them.
    if (mode != previous)
        showJobOfNewMode(mode, previous == WorkMode::Choose);
    ui->graphicsView->viewport()->update();
    refreshControlStates();
}

// The page shows what Start would send. A job loaded before any mode was
// chosen (the one named on the command line, for one) is kept by the first
// choice; Start asks before it sends a job made for the other tool.
void frmMain::showJobOfNewMode(int mode, bool firstChoice)
{
    const WorkMode::Controls controls = WorkMode::controls(mode);
    if (!controls.keepProgram && !firstChoice) {
        clearProgramLines();
        m_ncItem->update();
        m_statusBar->showRows(0);
        // The title names the loaded file: with the program gone it names none.
        m_jobFiles->setCurrentFileName(QString());
    }
    if (controls.tabPage != 1) {
        ui->tabWidget->setCurrentIndex(controls.tabPage);
    } else if (m_layerWindow->layoutItemCount() > 0) {
        m_jobFiles->showLayoutJob();
    } else {
        const bool keptJobInView = firstChoice && !programLines().isEmpty();
        ui->tabWidget->setCurrentIndex(keptJobInView ? 0 : 1);
    }
}

void frmMain::confirmWorkModeSwitch(int mode, fileStandardItem *page)
{
    if (refusedWhileSending(m_commandQueue.sending()))
        return;
    switchModeTips tips(this);
    tips.setMode(mode);
    if (!tips.exec())
        return;
    showResourcePage(page);
    switchWorkMode(mode);
}

void frmMain::setClampButtonsVisible(bool visible)
{
    const bool shown = MachineTypes::clampButtonsVisible(visible, m_workMode);
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->label_8, ui->label_12, ui->toolBtnRelease,
                                                            ui->toolBtnClamp})
        widget->setVisible(shown);
}

void frmMain::setZAxisControlsVisible(bool visible)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->cmdZeroZ, ui->cmdRestoreOrigin, ui->label_24,
                                                            ui->cboJogFeed_Z})
        widget->setVisible(visible);
    for (QWidget *button : std::initializer_list<QWidget *>{ui->cmdHome, ui->cmdTouch, ui->cmdZeroXY,
                                                            ui->cmdSafePosition, ui->cmdReset, ui->cmdUnlock})
        button->setMinimumWidth(visible ? 50 : 65);
    setZJogControlsVisible(visible);
}
