// Writes the stand-in job library into the folder named by its argument: the
// library tree under ResourceMode/ with its jobs enciphered by the program's
// own job cipher (default key), the mode, part and brand pictures under
// images/, the plain text of every job under plain/ for the tests, and
// library.qrc listing what the program carries. The build runs it.
#include "caisa.h"
#include "libraryjobs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtMath>

namespace {

// Writes files below one root folder and remembers whether all went well. A failure clears m_ok
// but stops nothing: the remaining files are still tried, and ok() tells the result at the end.
// writeQrc() has to come after the other calls, since it lists what lies on disk at that moment.
class LibraryWriter
{
public:
    explicit LibraryWriter(const QString &root)
        : m_root(root)
    {
    }

    // A job at `path` below ResourceMode/: enciphered for the program, plain for the tests.
    void job(const QString &path, const QList<QString> &lines)
    {
        QByteArray enciphered;
        CaiSa::instance()->caesarEncryptLines(lines, enciphered, 5);
        write(QStringLiteral("ResourceMode/") + path, enciphered);
        // The plain copy holds the same lines as UTF-8, each ended by a newline, the last one too.
        QByteArray plain;
        for (const QString &line : lines)
            plain += line.toUtf8() + '\n';
        write(QStringLiteral("plain/ResourceMode/") + path, plain);
    }

    // For content that is no job: it is stored as given, with no copy under plain/.
    void bytes(const QString &path, const QByteArray &content) { write(path, content); }

    void picture(const QString &path, const QImage &image)
    {
        const QString target = prepared(path);
        // save() stands first so that an earlier failure does not skip it. It takes the image
        // format from the file's suffix, .png or .jpg here.
        m_ok = image.save(target) && m_ok;
    }

    // Every file below ResourceMode/ and images/, as the program's resources.
    void writeQrc()
    {
        // The paths are written relative to the root, where library.qrc itself lies. The plain/
        // tree is left out because the loop below names just the two top folders.
        QByteArray qrc = "<RCC>\n  <qresource prefix=\"/\">\n";
        for (const QString &top : {QStringLiteral("ResourceMode"), QStringLiteral("images")}) {
            QStringList files;
            // Reads the folders rather than a record of earlier calls, so files that were there
            // before this run are listed too.
            QDirIterator it(QDir(m_root).filePath(top), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << QDir(m_root).relativeFilePath(it.next());
            // QDirIterator gives no fixed order; sorting makes the same tree yield the same text.
            files.sort();
            for (const QString &file : qAsConst(files))
                qrc += "    <file>" + file.toHtmlEscaped().toUtf8() + "</file>\n";
        }
        qrc += "  </qresource>\n</RCC>\n";
        write(QStringLiteral("library.qrc"), qrc);
    }

    bool ok() const { return m_ok; }

private:
    // Turns a path below the root into a full one and creates the folders it needs. The path is
    // returned even when that fails; m_ok is then already false.
    QString prepared(const QString &path)
    {
        const QString target = QDir(m_root).filePath(path);
        m_ok = QDir().mkpath(QFileInfo(target).absolutePath()) && m_ok;
        return target;
    }

    void write(const QString &path, const QByteArray &content)
    {
        QFile file(prepared(path));
        // An existing file is replaced. Empty content counts as a success, as write() returns 0
        // and the size is 0. m_ok is read last, so the file is attempted whatever happened before.
        m_ok = file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && m_ok;
    }

    QString m_root;
    bool m_ok = true;
};

// A tile picture: a rounded plate in `plate` with the text in white.
QImage tilePicture(const QString &text, const QColor &plate, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // The pixels outside the rounded plate stay clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QPainterPath body;
    body.addRoundedRect(QRectF(2, 2, size - 4, size - 4), size * 0.18, size * 0.18);
    painter.fillPath(body, plate);
    QFont font(QStringLiteral("DejaVu Sans"));
    // A quarter of the side: 30 pixels for a tile of 120, 24 for one of 96.
    font.setPixelSize(size / 4);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter | Qt::TextWordWrap, text);
    return image;
}

// An engraving sample: black shapes on white, as a customer's picture is.
QImage samplePicture(int kind)
{
    QImage image(240, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 6));
    // The star is filled; the rings and petals must stay outlines, or the larger shapes would hide
    // those inside or under them.
    painter.setBrush(kind == 1 ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    const QPointF centre(120, 120);
    switch (kind) {
    case 1: {
        QPolygonF star;
        // Ten points 36 degrees apart, outer radius 100 and inner 40 in turn. The first lies at
        // -90 degrees, which is straight up because image y grows downwards: 120, 20.
        for (int k = 0; k < 10; ++k) {
            const double radius = k % 2 ? 40 : 100;
            const double angle = -M_PI / 2 + k * M_PI / 5;
            star << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        }
        painter.drawPolygon(star);
        break;
    }
    case 2:
        for (int ring = 1; ring <= 5; ++ring)
            painter.drawEllipse(centre, ring * 20.0, ring * 20.0);
        break;
    default:
        for (int petal = 0; petal < 6; ++petal) {
            // save() and restore() give each petal a fresh start; without them the shift to the
            // centre and the turn would add up from petal to petal.
            painter.save();
            painter.translate(centre);
            painter.rotate(petal * 60);
            // Above the turned origin, from 100 to 10 pixels away, so the petals leave the middle
            // open.
            painter.drawEllipse(QRectF(-18, -100, 36, 90));
            painter.restore();
        }
        break;
    }
    return image;
}

void writePictures(LibraryWriter &library)
{
    const struct
    {
        // The file name below images/zefa/, without its suffix.
        const char *name;
        const char *text;
        QColor plate;
    } modes[] = {
        {"modeA", "Glue", QColor(244, 94, 0)},     {"modeB", "Film", QColor(58, 122, 251)},
        {"modeC", "Art", QColor(110, 170, 80)},    {"modeAA", "Back", QColor(200, 120, 40)},
        {"modeAB", "Screen", QColor(90, 90, 200)}, {"modeAC", "Lens", QColor(150, 80, 160)},
    };
    for (const auto &mode : modes)
        library.picture(QStringLiteral("images/zefa/%1.png").arg(QLatin1String(mode.name)),
                        tilePicture(QString::fromLatin1(mode.text), mode.plate, 120));
    // Logos of some brands only: a brand without one shows its name.
    library.picture(QStringLiteral("images/手机品牌/Aurora.png"), tilePicture(QStringLiteral("A"), QColor(30, 30, 30), 96));
    library.picture(QStringLiteral("images/手机品牌/星河.png"), tilePicture(QStringLiteral("星"), QColor(200, 40, 60), 96));
    // The number is both file name and kind: 1 is the star, 2 the rings, 3 falls to the petals.
    for (int k = 1; k <= 3; ++k)
        library.picture(QStringLiteral("ResourceMode/sculpture/%1.jpg").arg(k), samplePicture(k));
}

void writeFilmJobs(LibraryWriter &library)
{
    const PhoneShape m1{QStringLiteral("Aurora M1"), 71.5, 147.5, 9, 4};
    const PhoneShape f5{QStringLiteral("Aurora F5"), 74, 160, 6, 3};
    const PhoneShape s2{QStringLiteral("星河 S2"), 68, 140, 10, 5};
    // %1 is the brand folder and %2 the file. Both are filled in by one arg() call, so a percent
    // sign in the first could not be taken for a place mark.
    const QString film = QStringLiteral("cuttingMembrane/%1/前膜（screen）/%2");
    library.job(film.arg(QStringLiteral("Aurora"), QStringLiteral("Aurora M1.nc")), filmJob(m1));
    library.job(film.arg(QStringLiteral("Aurora"), QStringLiteral("Aurora F5 全屏.nc")), filmJob(f5));
    // Lies right in the brand's folder, without the level between, and has its suffix in capitals.
    library.job(QStringLiteral("cuttingMembrane/Aurora/Direct.NC"), filmJob(m1));
    // A name with a dot inside: just the last part is the suffix.
    library.job(film.arg(QStringLiteral("Borealis"), QStringLiteral("a.b.nc")), filmJob(f5));
    // A real job called "temp" with a suffix, unlike the bare "temp" written below.
    library.job(film.arg(QStringLiteral("Borealis"), QStringLiteral("temp.nc")), filmJob(m1));
    library.job(film.arg(QStringLiteral("Borealis"), QStringLiteral("Strip.nc")), filmJobWithoutY(60));
    // A leftover "temp" beside its job: the tree leaves it out.
    library.bytes(QStringLiteral("ResourceMode/") + film.arg(QStringLiteral("Borealis"), QStringLiteral("temp")),
                  QByteArray());
    library.job(film.arg(QStringLiteral("星河"), QStringLiteral("星河 S2.nc")), filmJobWithLowerCase(s2));
}

void writeGlueJobs(LibraryWriter &library)
{
    const PhoneShape x11{QStringLiteral("X11Pro"), 71.4, 144, 9, 6};
    const PhoneShape x12{QStringLiteral("X12Promax"), 78, 160.8, 10, 7};
    // The three calls for this shape and the next that use glueJob() burn the body outline as well
    // as the lens ring; between the back cover and the camera folder just the power differs for
    // X11Pro.
    library.job(QStringLiteral("removeGlue/backCover/X11Pro/X11Pro(1).NC"), glueJob(x11, 600));
    // A picture beside the model folders, not inside one.
    library.picture(QStringLiteral("ResourceMode/removeGlue/backCover/pro.jpg"), samplePicture(2));
    library.job(QStringLiteral("removeGlue/backCover/X12Promax/X12Promax back.nc"), glueHatchJob(x12, 1200));
    library.job(QStringLiteral("removeGlue/camera/X11Pro/X11Pro lens.nc"), glueJob(x11, 300));
    library.job(QStringLiteral("removeGlue/camera/X12Promax/X12Promax lens.nc"), glueJob(x12, 300));
    library.job(QStringLiteral("removeGlue/screen/Aurora/Aurora M1.nc"), glueJob({QStringLiteral("Aurora M1"), 71.5, 147.5, 9, 4}, 450));
    // One folder deeper than the other jobs under screen/.
    library.job(QStringLiteral("removeGlue/screen/Aurora/BLACK/Aurora M1 black.nc"),
                glueJob({QStringLiteral("Aurora M1 black"), 71.5, 147.5, 9, 4}, 350));
    library.job(QStringLiteral("removeGlue/screen/Cometa/Cometa C3.nc"), glueJob({QStringLiteral("Cometa C3"), 70, 150, 7, 4}, 450));
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before a picture is drawn, since Qt needs it for fonts and text.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: make-library <output folder>\n";
        // 2 stands for a missing argument, 1 for a failed write, 0 for success.
        return 2;
    }
    LibraryWriter library(QString::fromLocal8Bit(argv[1]));
    writePictures(library);
    writeFilmJobs(library);
    writeGlueJobs(library);
    // Last, when the files it lists are there.
    library.writeQrc();
    return library.ok() ? 0 : 1;
}
