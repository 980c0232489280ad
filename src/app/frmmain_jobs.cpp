// Loading job files into the program.
#include "frmmain.h"

#include "ui_frmmain.h"

#include "ncgraphicsitem.h"

#include <QFile>
#include <QLabel>
#include <QTextStream>

bool frmMain::hasGcodeSuffix(const QString &path)
{
    for (const char *suffix : {".txt", ".nc", ".ncc", ".ngc", ".tap"})
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

void frmMain::openGcodeFile(const QString &path)
{
    ui->tabWidget->setCurrentIndex(0);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    m_currentFileName = path;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QList<QString> lines;
    while (!stream.atEnd())
        lines.append(stream.readLine().remove(QLatin1Char(' ')));
    replaceProgram(lines);
    refreshControlStates();
}

void frmMain::loadGcodeLines(const QList<QString> &lines)
{
    replaceProgram(lines);
    uploadToSdCard(lines);
}

void frmMain::replaceProgram(const QList<QString> &lines)
{
    m_commandQueue.setProgramLines(lines);
    m_ncItem->clearSegments();
    m_ncItem->drawLines(lines);
    m_rowsLabel->setText(tr("rows %1").arg(lines.size()));
}
