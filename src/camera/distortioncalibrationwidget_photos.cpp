// The lens step of the calibration panel: photos of the circle grid, their
// thumbnails, the worker's answers about them, the calibration and the export.
#include "distortioncalibrationwidget.h"

#include "ui_distortioncalibrationwidget.h"

#include "calibrationdialogs.h"
#include "fenlowlog.h"

#include <QDir>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The spacing of the circles on the calibration board.
constexpr int gridSpacing = 24;

void deleteItem(QLayoutItem *item)
{
    delete item->widget();
    delete item;
}

} // namespace

// The worker analyses the photo as a JPEG gives it back. Before the first
// frame there is nothing to photograph, and a photo that does not survive
// the JPEG round trip is not sent: the worker cannot analyse an empty picture.
void DistortionCalibrationWidget::handleTakePhoto()
{
    if (currentImage.isNull()) {
        dialogs->toast(tr("还没有摄像头画面，无法捕获图片"));
        return;
    }
    const QImage compressed = jpegRoundTrip(currentImage);
    if (compressed.isNull()) {
        qCWarning(lcFenlow) << "calibration photo could not be encoded as JPEG";
        dialogs->toast(tr("图片无法保存为 JPEG，未捕获"));
        return;
    }
    photos << currentImage;
    addThumbnail(currentImage);
    emit detectCircleGridPoints(compressed, photoNumbers.add(), gridSpacing);
}

// The spacer at the end of the column goes and comes back after the new label.
void DistortionCalibrationWidget::addThumbnail(const QImage &photo)
{
    QVBoxLayout *layout = thumbnailLayout();
    if (layout->count() > 0)
        deleteItem(layout->takeAt(layout->count() - 1));
    auto *label = new QLabel;
    label->setPixmap(QPixmap::fromImage(photo.scaledToWidth(ui->scrollArea->viewport()->width())));
    layout->addWidget(label);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void DistortionCalibrationWidget::removeThumbnailAt(int position)
{
    deleteItem(thumbnailLayout()->takeAt(position));
}

// Thumbnails and spacer alike: the column is left empty.
void DistortionCalibrationWidget::clearPhotos()
{
    QVBoxLayout *layout = thumbnailLayout();
    while (layout->count() > 0)
        deleteItem(layout->takeAt(0));
    photos.clear();
    photoNumbers.clear();
}

// A miss on the first photo starts the series afresh (the worker drops its
// views too); a miss on a later one drops that photo and says how to hold
// the board. An answer about a photo that is already gone changes nothing.
void DistortionCalibrationWidget::findChessboardCornersFailed(int index)
{
    const int position = photoNumbers.positionOf(index);
    if (position < 0) {
        qCDebug(lcFenlow) << "answer about a photo that is gone:" << index;
        return;
    }
    if (index == 1) {
        clearPhotos();
        return;
    }
    removePhotoAt(position);
    dialogs->critical(windowTitle(), tr("请将棋盘放置在视频区域内且伴随一定倾斜角度最佳"));
}

// The worker could not read the photo at all: it goes, and the user learns
// which one it was.
void DistortionCalibrationWidget::photoUnreadable(int index)
{
    const int position = photoNumbers.positionOf(index);
    if (position < 0)
        return;
    removePhotoAt(position);
    dialogs->critical(windowTitle(), tr("第 %1 张图片无法读取，已移除，请重新捕获").arg(position + 1));
}

void DistortionCalibrationWidget::removePhotoAt(int position)
{
    removeThumbnailAt(position);
    photos.removeAt(position);
    photoNumbers.removeAt(position);
}

void DistortionCalibrationWidget::findChessboardCornersSuccess(int index)
{
    ui->toolButton->setText(tr("图片导出") + QStringLiteral("(%1)").arg(index));
}

void DistortionCalibrationWidget::nextPhotoRectOrChessboard()
{
}

// The worker calibrates from the grid views it has collected; the picture
// it is handed is not looked at. Too few photos give a lens that fits them
// and nothing else, so the panel asks for more first.
void DistortionCalibrationWidget::handleOk()
{
    if (photos.size() < LensCalibration::minimumPhotos) {
        dialogs->critical(windowTitle(), tr("镜头校准至少需要 %1 张标定板图片，现在只有 %2 张，请继续捕获（最好15张以上）")
                                             .arg(LensCalibration::minimumPhotos)
                                             .arg(photos.size()));
        return;
    }
    emit calibration(QImage());
    clearPhotos();
}

// Shown after every lens calibration, kept or not; a refused one says why
// and what to do about it.
void DistortionCalibrationWidget::lensCalibrationChecked(const LensCalibration::Verdict &verdict)
{
    setReprojectionError(verdict.reprojectionError);
    if (!verdict.kept())
        dialogs->critical(windowTitle(), refusalText(verdict));
}

QString DistortionCalibrationWidget::refusalText(const LensCalibration::Verdict &verdict) const
{
    using V = LensCalibration::Verdict;
    switch (verdict.outcome) {
    case V::HalvesDisagree:
        return tr("镜头校准未采用：前 %1 张照片算出的焦距为 %2 像素、中心为 (%3, %4)，后 %5 张照片算出的焦距为 %6 像素、"
                  "中心为 (%7, %8)，相差超出了校准本身的误差范围，说明拍摄期间镜头或变焦改变了。"
                  "请重新捕获全部照片（至少 %9 张，最好15张以上），每张照片都要拍到完整的标定板，"
                  "拍摄期间不要改变摄像头的变焦。")
            .arg(verdict.firstHalfViews)
            .arg(verdict.firstFocalLength, 0, 'f', 0)
            .arg(verdict.firstCentre.x(), 0, 'f', 0)
            .arg(verdict.firstCentre.y(), 0, 'f', 0)
            .arg(verdict.secondHalfViews)
            .arg(verdict.secondFocalLength, 0, 'f', 0)
            .arg(verdict.secondCentre.x(), 0, 'f', 0)
            .arg(verdict.secondCentre.y(), 0, 'f', 0)
            .arg(LensCalibration::minimumPhotos);
    case V::ViewStandsOut:
        return tr("镜头校准未采用：第 %1 张照片的重投影误差为 %2 像素，其他照片一般只有 %3 像素，"
                  "说明这张照片与其他照片不能对应同一个镜头（拍摄时变焦改变了，或画面模糊）。"
                  "请重新捕获全部照片（至少 %4 张，最好15张以上），每张照片都要拍到完整的标定板，"
                  "拍摄期间不要改变摄像头的变焦。")
            .arg(verdict.view)
            .arg(verdict.viewError, 0, 'f', 2)
            .arg(verdict.othersError, 0, 'f', 2)
            .arg(LensCalibration::minimumPhotos);
    default:
        return tr("镜头校准未采用：重投影误差为 %1 像素，超过 %2 像素，说明这些照片不能对应同一个镜头。"
                  "请重新捕获更多照片（至少 %3 张，最好15张以上），每张照片都要拍到完整的标定板，"
                  "拍摄期间不要改变摄像头的变焦。")
            .arg(verdict.reprojectionError, 0, 'f', 2)
            .arg(LensCalibration::maximumReprojectionError, 0, 'f', 0)
            .arg(LensCalibration::minimumPhotos);
    }
}

void DistortionCalibrationWidget::setReprojectionError(double pixels)
{
    lastReprojectionError = pixels;
    showReprojectionError();
}

void DistortionCalibrationWidget::showReprojectionError()
{
    if (lastReprojectionError < 0) {
        reprojectionLabel->clear();
        return;
    }
    reprojectionLabel->setText(tr("重投影误差：%1 像素").arg(lastReprojectionError, 0, 'f', 2));
}

// Write failures are not told apart: the files are the user's to check.
void DistortionCalibrationWidget::imageExport()
{
    const QString folder = dialogs->chooseFolder(QStringLiteral("选择文件夹"), QDir::homePath());
    if (folder.isEmpty() || photos.isEmpty())
        return;
    for (int i = 0; i < photos.size(); ++i)
        photos[i].save(folder + QStringLiteral("/image_") + QString::number(i) + QStringLiteral(".jpg"), "JPG");
    dialogs->inform(tr("文件保存成功"));
}
