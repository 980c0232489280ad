/*
 * Turns the layout items on the canvas into lines of G-code and gives single items their pictures.
 * savePicToGcode gathers the entries of the scene and passes them to saveGcode, which adds shapes,
 * sizes and callbacks and runs a LayoutGcodeGenerator on them. Whether a canvas with items gave no
 * lines is left in m_jobWithheld. The picture methods rely on LayoutEntries, whose preview
 * scalePic stores in the item.
 */
#include "layermainwindow.h"

#include "globalerrortips.h"
#include "layergraphicsitempic.h"
#include "layergraphicsscene.h"
#include "layergraphicsshapes.h"
#include "layergraphicsview.h"
#include "layoutentries.h"
#include "layoutgcode.h"
#include "svglayoutconverters.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>

#include <memory>

QList<QString> layerMainWindow::savePicToGcode()
{
    // Cleared before the early return, so an empty canvas does not count as withheld; the flag is
    // set only when there were items and saveGcode still gave no lines.
    m_jobWithheld = false;
    // The laser marker is always on the canvas: only layout items count.
    if (LayoutEntries::layoutItemCount(*scene) == 0)
        return {};
    toGcodeImageList.clear();
    view->selectItem(nullptr);
    scene->update();
    toGcodeImageList = LayoutEntries::entriesOf(*scene);
    const QList<QString> lines = saveGcode(toGcodeImageList);
    updateAttribute(nullptr);
    m_jobWithheld = lines.isEmpty();
    return lines;
}

QList<QString> layerMainWindow::saveGcode(QVector<ToGcodeImage> entries)
{
    const qint64 total = LayoutGcodeGenerator::totalPixels(entries);
    std::unique_ptr<QProgressDialog> progress;
    if (total > LayoutGcodeGenerator::kProgressThreshold) {
        // The dialog counts in int, so a total above INT_MAX is cut to it here and the steps are
        // cut to the same maximum in the callback.
        progress = std::make_unique<QProgressDialog>(tr("Generate file..."), tr("Abort"), 0,
                                                     int(qMin<qint64>(total, INT_MAX)), this);
        progress->setWindowModality(Qt::WindowModal);
        progress->setStyleSheet(QStringLiteral("font: 11pt '微软雅黑' ; "));
        progress->show();
    }

    LayoutJobCallbacks callbacks;
    callbacks.progress = [&progress](qint64 step) {
        progress->setValue(int(qMin<qint64>(step, progress->maximum())));
        // Runs waiting events during the job, so that the dialog repaints and a click on Abort can
        // arrive before wasCanceled is asked.
        QApplication::processEvents();
        return progress->wasCanceled();
    };
    callbacks.refused = [this](const QString &reason) { QMessageBox::warning(this, QString(), reason); };
    callbacks.toast = [this](const QString &text) { GlobalErrorTips::instance(this)->showTips(text); };

    LayoutJobInput input;
    input.entries = std::move(entries);
    input.shapes = vectorShapesOf(*scene);
    input.sceneRect = scene->sceneRect();
    input.sceneItemCount = scene->items().size();
    input.simulationOpen = simulationOpen;
    SvgLayoutConverters converters(this);
    return LayoutGcodeGenerator(std::move(input), std::move(callbacks), &converters).generate();
}

QImage layerMainWindow::toGcodePic(layerGraphicsItemCircular *item)
{
    return LayoutEntries::shapePicture(*item);
}

QImage layerMainWindow::toGcodePic(layerGraphicsItemRect *item)
{
    return LayoutEntries::shapePicture(*item);
}

QImage layerMainWindow::toGcodePic(layerGraphicsItemTriangle *item)
{
    return LayoutEntries::shapePicture(*item);
}

QImage layerMainWindow::toGcodePic(layerGraphicsItemPic *item)
{
    return LayoutEntries::picturePicture(*item);
}

void layerMainWindow::scalePic(layerGraphicsItemPic *picItem)
{
    if (!picItem || picItem->getSourceImage().isNull())
        return;
    const LayoutEntries::CanvasPreview preview = LayoutEntries::canvasPreview(*picItem);
    picItem->setDisplayImage(preview.display);
    picItem->setOutlineImage(preview.outline);
    picItem->update();
}

QImage layerMainWindow::addMask(QImage sourceImage, int accuracy)
{
    return LayoutEntries::addMask(sourceImage, accuracy);
}
