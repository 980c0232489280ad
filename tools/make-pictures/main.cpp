// Draws the program's pictures (window icon, splash, control icons) into
// resources/. Run it after changing the table below and commit what it writes:
//   cmake -S tools/make-pictures -B build-pictures && cmake --build build-pictures
//   QT_QPA_PLATFORM=offscreen build-pictures/make-pictures resources
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

struct Icon
{
    const char *path;   // below resources/
    const char *glyph;  // drawn in the middle
    QColor ink;
    QColor plate;       // transparent: no plate behind the glyph
    int size;
};

QImage drawIcon(const Icon &icon)
{
    QImage image(icon.size, icon.size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF area(0, 0, icon.size, icon.size);
    if (icon.plate.alpha() > 0) {
        QPainterPath plate;
        plate.addRoundedRect(area.adjusted(1, 1, -1, -1), icon.size * 0.2, icon.size * 0.2);
        painter.fillPath(plate, icon.plate);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(icon.size * 0.62));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(icon.ink);
    painter.drawText(area, Qt::AlignCenter, QString::fromUtf8(icon.glyph));
    return image;
}

QImage drawSplash()
{
    QImage image(743, 471, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(24, 44, 74));
    sky.setColorAt(1, QColor(58, 171, 237));
    painter.fillRect(image.rect(), sky);
    painter.setPen(QPen(QColor(244, 94, 0), 4));
    painter.drawLine(QPointF(120, 330), QPointF(623, 330));
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(72);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 150, image.width(), 120), Qt::AlignCenter, QStringLiteral("Fenlow"));
    QFont line(QStringLiteral("DejaVu Sans"));
    line.setPixelSize(22);
    painter.setFont(line);
    painter.drawText(QRectF(0, 345, image.width(), 40), Qt::AlignCenter,
                     QStringLiteral("Laser and knife control"));
    return image;
}

bool save(const QImage &image, const QString &root, const QString &path)
{
    const QString target = QDir(root).filePath(path);
    QDir().mkpath(QFileInfo(target).absolutePath());
    return image.save(target);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    const Icon icons[] = {
        {"images/zefa/N8.png", "F", Qt::white, QColor(244, 94, 0), 256},
        {"images/restart.png", "\u21bb", QColor(60, 60, 60), Qt::transparent, 32},
        {"images/handle_horizontal.png", "\u22ef", QColor(150, 150, 150), Qt::transparent, 24},
        {"images/handle_vertical.png", "\u22ee", QColor(150, 150, 150), Qt::transparent, 24},
        {"images/108right-arrow.png", "\u25b6", QColor(170, 170, 170), Qt::transparent, 16},
        {"images/KeRuUI/slider_handle.png", "\u25c9", QColor(72, 155, 145), Qt::transparent, 44},
        {"images/KeRuUI/slider_handle_hover.png", "\u25c9", QColor(46, 118, 110), Qt::transparent, 44},
        {"images/zefa/knife.png", "\u2702", QColor(58, 122, 251), QColor(238, 243, 252), 400},
        {"images/zefa/laser.png", "\u26a1", QColor(244, 94, 0), QColor(252, 241, 234), 400},
    };
    bool ok = save(drawSplash(), root, QStringLiteral("images/zefa/init.jpg"));
    for (const Icon &icon : icons)
        ok = save(drawIcon(icon), root, QString::fromLatin1(icon.path)) && ok;
    return ok ? 0 : 1;
}
