// Feeds arbitrary bytes to the DXF reading road (its checks before dxflib,
// dxflib itself, the SVG text of the drawing) and to the Illustrator
// reader. Each must come back with SVG text that is well-formed XML, the
// DXF road with either a text or the reason for none. Build with clang
// (-DFENLOW_FUZZ=ON) and run for example as
//   fuzz_convert -max_total_time=600 -timeout=1 -malloc_limit_mb=128 \
//       -dict=tests/convert/fuzz/convert.dict corpus/ tests/convert/fixtures/
#include "aidocument.h"
#include "dxfdocument.h"

#include <QBuffer>
#include <QCoreApplication>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_convert";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    (void)app;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    FuzzDxf(bytes);
    FuzzAi(bytes);
    return 0;
}
