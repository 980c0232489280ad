// Feeds arbitrary bytes to the DXF reading road (its checks before dxflib,
// dxflib itself, the SVG text of the drawing), to the Illustrator reader and
// to the two SVG converters. The DXF and Illustrator roads must come back with
// SVG text that is well-formed XML, the DXF road with either a text or the
// reason for none; the SVG converters' jobs must hold only numbers. Build with
// clang (-DFENLOW_FUZZ=ON) and run for example as
//   fuzz_convert -max_total_time=600 -timeout=2 -malloc_limit_mb=128 \
//       -dict=tests/convert/fuzz/convert.dict corpus/ tests/convert/fixtures/
#include "aidocument.h"
#include "dxfdocument.h"
#include "svg2nc.h"
#include "svgmain.h"

#include <QGuiApplication>
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void requireWellFormed(const std::wstring &text)
{
    QXmlStreamReader reader(QString::fromStdWString(text));
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        std::abort();
}

void FuzzDxf(const QByteArray &bytes)
{
    QString error;
    const std::wstring text = DXFDocument::BytesToSvg(bytes, &error);
    if (text.empty() == error.isEmpty())
        std::abort();
    if (!text.empty())
        requireWellFormed(text);
}

void FuzzAi(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    requireWellFormed(AIDocument::DeviceToSvg(buffer));
}

void requireNumbers(const QStringList &job)
{
    for (const QString &line : job) {
        if (line.contains(QLatin1String("nan"), Qt::CaseInsensitive)
            || line.contains(QLatin1String("inf"), Qt::CaseInsensitive))
            std::abort();
    }
}

// The main window's road: a drawing read for a size, written as a whole job.
void FuzzStandaloneSvg(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    SvgMain converter;
    if (converter.readSecond(&buffer, 100, 100, true) == SvgMain::ReadResult::Read)
        requireNumbers(converter.generateGCode(1000, 500));
}

// The editor's road: the converter reads a file, then writes a laser job or,
// for an input of odd length, a knife job (one converter serves one job).
void FuzzEditorSvg(const QByteArray &bytes)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("drawing.svg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    VERTEX extents{};
    ::SVG2NC::SVG2NC converter(path);
    if (bytes.size() % 2 == 0)
        requireNumbers(converter.generateGCode(QPoint(0, 0), 500, 1000, 10, QString(), extents, true));
    else
        requireNumbers(converter.generateCropGCode(QPoint(0, 0), -1, 1000, 10, QString(), extents, true));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_convert";
    static char *argv[] = {name, nullptr};
    // The SVG model keeps its outlines as Qt GUI paths.
    static QGuiApplication *app = (qputenv("QT_QPA_PLATFORM", "offscreen"), new QGuiApplication(argc, argv));
    (void)app;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    FuzzDxf(bytes);
    FuzzAi(bytes);
    FuzzStandaloneSvg(bytes);
    FuzzEditorSvg(bytes);
    return 0;
}
