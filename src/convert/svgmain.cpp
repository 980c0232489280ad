#include "svgmain.h"

#include "svginputinfo.h"

#include <QFile>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>

SvgMain::SvgMain(QWidget *parent)
    : QObject(parent), parentWidget(parent)
{
}

SvgMain::~SvgMain()
{
    qDeleteAll(polygonList);
}

void SvgMain::warn(const QString &text) const
{
    QMessageBox::warning(parentWidget, tr("Ruv2UZuru"), text);
}

QStringList SvgMain::convertFileInteractive(const QString &path)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        warn(tr("Cannot read file %1:\n%2.").arg(path, file.errorString()));
        return {};
    }
    svgInputInfo dialog;
    if (dialog.exec() != QDialog::Accepted)
        return {};
    file.seek(0);
    const ReadResult result =
        readSecond(&file, dialog.getWidth(), dialog.getHeight(), dialog.getRatio());
    // A job without figures would replace the user's job with an outline.
    if (polygonList.isEmpty()) {
        if (result != ReadResult::NotSvg)
            warn(tr("No drawing to convert in %1.").arg(path));
        return {};
    }
    return generateGCode(dialog.getSpeed(), dialog.getPower());
}

void SvgMain::convertFile(const QString &path, int speed, int power, double width, double height,
                          double offsetX, double offsetY, QList<QString> &gcodeList,
                          VERTEX &vertex, bool isFirst)
{
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        warn(tr("Cannot read file %1:\n%2.").arg(path, file.errorString()));
        return;
    }
    readSecond(&file, width, height, false);
    generateGCode(speed, power, offsetX, offsetY, gcodeList, vertex, isFirst);
}

void SvgMain::updateBoundary(float &w, float &h, float x1, float x2, float y1, float y2)
{
    w = std::max({w, x1, x2});
    h = std::min({h, y1, y2});
}
