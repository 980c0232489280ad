#pragma once

#include "workareaimportpanel.h"

#include <QSizeF>
#include <QStringList>

namespace Ui {
class SvgEditWindow;
}

// The panel over the work area through which art from an SVG file or a
// picture becomes a knife job: the user sizes the art, asks for a number of
// copies with a gap between them and gets one job that fills the bed row by
// row. A picture is traced to SVG first.
class SvgEditWindow : public WorkAreaImportPanel
{
    Q_OBJECT

public:
    explicit SvgEditWindow(QWidget *parent = nullptr);
    ~SvgEditWindow() override;

    void retranslate() override;

    // The converted lines laid out count times on a grid of cols columns,
    // W + gap apart across and H + gap along (millimetres), row by row, with
    // a commented outline of all copies in front. Comment lines of the input
    // are dropped; a count of 1 gives the lines as they are.
    static QStringList makeCopies(QStringList lines, int W, int H, int gap, int rows, int cols, int count);

    // The drawing chosen in the open dialog: an SVG file, or a picture traced
    // to one. A file that cannot be read is refused with a message.
    void openDrawing(const QString &path);

private slots:
    void handleBtnCancel();
    void handleBtnConfirm();
    void handleBtnOPenSvg();
    void handleBtnLock(bool checked);
    void handleSpinBoxW(int n);
    void handleSpinBoxH(int n);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void previewSvg(const QByteArray &drawing);
    void initSpinRanges();
    void updateCopyRange();
    void hideOverWorkArea();
    QString traceToSvg(const QString &picturePath);
    void refuse(const QString &message);

    Ui::SvgEditWindow *ui;
    QString m_lastFolder;
    QString m_svgPath;
    bool m_ratioLock = true;
    QSizeF m_previewThreshold = QSizeF(200, 200);
    double m_ratio = 1;
};
