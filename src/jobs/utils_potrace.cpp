#include "utils.h"

#include "appdirs.h"
#include "fenlowlog.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>

namespace {

// potrace traces a picture of a few megapixels in well under a second; a
// run this long has hung.
constexpr int potraceTimeLimitMs = 60000;

// Runs Debian's potrace program with an argument list (never through a
// shell, so no folder name can change the command): SVG back end, default
// tracing parameters.
bool runPotrace(const QString &bmpPath, const QString &svgPath)
{
    QProcess potrace;
    potrace.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    potrace.setStandardOutputFile(QProcess::nullDevice());
    potrace.start(QStringLiteral("potrace"), {QStringLiteral("-s"), bmpPath, QStringLiteral("-o"), svgPath});
    if (!potrace.waitForStarted()) {
        qCWarning(lcFenlow) << "potrace could not start:" << potrace.errorString();
        return false;
    }
    if (!potrace.waitForFinished(potraceTimeLimitMs)) {
        potrace.kill();
        potrace.waitForFinished();
        qCWarning(lcFenlow) << "potrace did not finish in time";
        return false;
    }
    return potrace.exitStatus() == QProcess::NormalExit && potrace.exitCode() == 0
           && QFile::exists(svgPath);
}

// QPainter cannot draw on one-bit or palette pictures.
QImage paintable(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return image.convertToFormat(QImage::Format_RGB32);
    default:
        return image;
    }
}

} // namespace

QString Utils::potraceBmpPath() const
{
    return AppDirs::workingDir() + QStringLiteral("/potrace.bmp");
}

QString Utils::potraceSvgPath() const
{
    return AppDirs::workingDir() + QStringLiteral("/potrace.svg");
}

QImage Utils::potraceHandle(const QImage &image) const
{
    const QString bmpPath = potraceBmpPath();
    const QString svgPath = potraceSvgPath();
    // An old trace must never pass for this one's.
    QFile::remove(svgPath);
    QDir().mkpath(AppDirs::workingDir());
    QImageWriter writer(bmpPath, "bmp");
    if (!writer.write(image)) {
        qCDebug(lcFenlow) << bmpPath << writer.errorString();
        return image;
    }
    if (!runPotrace(bmpPath, svgPath)) {
        QFile::remove(svgPath);
        qCDebug(lcFenlow) << svgPath << "potrace.svg 生成失败";
        return image;
    }
    QImage traced = paintable(image);
    QSvgRenderer renderer(svgPath);
    QPainter painter(&traced);
    renderer.render(&painter, QRectF(traced.rect()));
    painter.end();
    qCDebug(lcFenlow) << svgPath << "potrace.svg 生成成功";
    return traced;
}
