// The interface language: the language menu, the switch at run time and the
// re-translation of the main window and the windows it owns.
#include "frmmain.h"

#include "ui_frmmain.h"

#include "dialogconnectcomlist.h"
#include "frmabout.h"
#include "frmmachinesettings.h"
#include "frmsettings.h"
#include "languages.h"
#include "layermainwindow.h"
#include "myprogress.h"
#include "networksetting.h"
#include "qftpdemo.h"
#include "parametersettingadjustment.h"
#include "parametersettings.h"
#include "workmode.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QMessageBox>

void frmMain::initLanguage()
{
    m_languageTranslator = std::make_unique<LanguageTranslator>();
    m_languageGroup = new QActionGroup(this);
    m_languageGroup->setExclusive(true);
    for (QAction *action : languageActions()) {
        action->setCheckable(true);
        m_languageGroup->addAction(action);
    }
    connect(ui->menuLanguage, &QMenu::triggered, this, &frmMain::languageActionTriggered);
}

// The language actions in the order of the language table.
QList<QAction *> frmMain::languageActions() const
{
    return {ui->actionEnglish, ui->actionChinese, ui->actionJapanese, ui->actionKorean,
            ui->actionFrench,  ui->actionSpanish, ui->actionRussian};
}

void frmMain::languageActionTriggered(QAction *action)
{
    qDebug() << Q_FUNC_INFO << "objectName=" + action->objectName();
    const int index = Languages::indexOfAction(action->objectName());
    if (index >= 0)
        switchLanguage(index);
}

bool frmMain::applyStoredLanguage(const QString &code)
{
    const int index = Languages::indexOfCode(code);
    if (index < 0)
        return false;
    switchLanguage(index);
    languageActions().at(index)->setChecked(true);
    return true;
}

QString frmMain::checkedLanguageCode() const
{
    const QList<QAction *> actions = languageActions();
    for (int index : Languages::saveOrder()) {
        if (actions.at(index)->isChecked())
            return Languages::code(index);
    }
    return QString();
}

void frmMain::switchLanguage(int index)
{
    const int state = Languages::stateIndexOfText(statusTexts, ui->txtStatus->text());
    const QString connectionCaption = ui->pushButton_open->text();
    const QString ipText = ui->label_IP->text();
    connectionCaptionTable = Languages::connectionCaptionTable(m_machineTypeNames);

    if (!m_languageTranslator->install(Languages::filePath(index)))
        return;

    buildStatusTexts();
    ui->txtStatus->setText(statusTexts.at(state));
    m_stateLabel->setText(tr("机器状态 : ") + statusTexts.at(state));

    ui->retranslateUi(this);
    emit retranslateUi();
    ui->pushButton_open->setText(
        Languages::retranslatedCaption(connectionCaptionTable, connectionCaption, "frmMain"));
    ui->label_IP->setText(ipText);
    if (const char *modeLabel = WorkMode::labelSource(m_workMode); *modeLabel)
        ui->label_Mode->setText(tr(modeLabel));
    m_rowsLabel->setText(tr("rows %1").arg(Languages::rowCountOfText(m_rowsLabel->text())));
    m_bufferLabel->setText(tr("buffer"));
    fitStatusBarCaptions();
    m_statusMessageLabel->setText(
        QCoreApplication::translate("frmMain", m_statusMessageLabel->text().toUtf8().constData()));
    retranslateOwnedTexts();

    m_settings->retranslate();
    m_machineSettings->retranslate();
    m_connectionDialog->retranslate();
    m_layerWindow->retranslateAll();
    m_networkSetting->retranslate();
    parameterAction->setText(tr("设置"));
    m_parameterSettings->retranslate();
    m_parameterAdjustment->retranslate();
    ui->graphicsView->retranslateUi();
    m_aboutDialog->retranslate();
    refreshControlStates();
}

// The row count and buffer captions keep their designed widths unless a
// language needs more room for its words (and for a row count of millions).
void frmMain::fitStatusBarCaptions()
{
    auto fit = [](QLabel *label, int designedWidth, const QString &widestText) {
        const int needed = label->fontMetrics().horizontalAdvance(widestText) + 4;
        label->setFixedWidth(qMax(designedWidth, needed));
    };
    fit(m_rowsLabel, kRowsLabelWidth, tr("rows %1").arg(9999999));
    fit(m_bufferLabel, kBufferLabelWidth, tr("buffer"));
}

// Texts the main window set up itself, outside its form.
void frmMain::retranslateOwnedTexts()
{
    senderErrorBox->checkBox()->setText(tr("Don't show again"));
    m_jobProgress->retranslate();
    m_ftpDemo->retranslate();
}
