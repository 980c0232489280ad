// Writes the fuzzer's seed corpus: the hostile fixtures of the tests (at a
// hundredth of their size: the sanitizers make every input many times
// slower, and the 2 s limit is to catch hangs) and the round-trip fixture folder,
// each behind the byte that sends it down the file road of fuzz_svg (and the
// drawings down the text road too).
//
//   svg_fuzz_seeds <folder>
#include "hostilefixtures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {

// The first byte of an input picks the road in fuzz_svg.
constexpr char kFileRoad = 6;
constexpr char kTextRoad = 7;

bool Write(const QDir &folder, const QString &name, char road, const QByteArray &bytes)
{
    QString fileName = name;
    fileName.replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
    QFile file(folder.filePath(fileName + (road == kFileRoad ? ".file" : ".text")));
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(1, road) + bytes) >= 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: svg_fuzz_seeds <folder>");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath("."))
        return 1;
    bool written = true;
    for (const auto &fixture : HostileFixtures::All(100))
        written = Write(folder, fixture.first, kFileRoad, fixture.second) && written;
    const QDir drawings(QStringLiteral(FENLOW_SVG_FIXTURES "/roundtrip"));
    for (const QString &name : drawings.entryList({"*.svg"}, QDir::Files)) {
        QFile file(drawings.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = file.readAll();
        written = Write(folder, name, kFileRoad, bytes) && Write(folder, name, kTextRoad, bytes) && written;
    }
    return written ? 0 : 1;
}
