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

#include <functional>
#include <vector>

namespace {

// One picture of the big table in main(): a glyph, with or without a plate behind it, on a clear
// square. drawIcon() takes its proportions from `size`, so a row can change its size without other
// changes.
struct Icon
{
    const char *path;   // below resources/
    // UTF-8 text, and not always a single character: "XY" and "Z0" are drawn the same way.
    const char *glyph;  // drawn in the middle
    QColor ink;
    QColor plate;       // transparent: no plate behind the glyph
    // Side of the square in pixels.
    int size;
};

// Paints the plate first and the glyph over it, so the order of the two steps matters. Both are
// placed in the same square, which keeps the glyph in the middle of its plate.
QImage drawIcon(const Icon &icon)
{
    QImage image(icon.size, icon.size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF area(0, 0, icon.size, icon.size);
    // A colour with alpha 0 means no plate; the glyph then stands on the clear ground.
    if (icon.plate.alpha() > 0) {
        QPainterPath plate;
        // Drawn one pixel in from the edge, with corners of a fifth of the side: 12.8 for an icon
        // of 64.
        plate.addRoundedRect(area.adjusted(1, 1, -1, -1), icon.size * 0.2, icon.size * 0.2);
        painter.fillPath(plate, icon.plate);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    // The fraction is cut off: 64 gives 39 pixels, and the smallest icons of 12 give 7.
    font.setPixelSize(int(icon.size * 0.62));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(icon.ink);
    painter.drawText(area, Qt::AlignCenter, QString::fromUtf8(icon.glyph));
    return image;
}

// Paints from back to front: the sky, an orange rule, the title above the rule and the smaller
// line below it. The positions are fixed numbers made for 743 x 471; the sky and the text boxes
// take their extent from the image, but the rule does not.
QImage drawSplash()
{
    QImage image(743, 471, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(24, 44, 74));
    sky.setColorAt(1, QColor(58, 171, 237));
    // Covers the whole image, which is why it needs no fill() after it is created: its pixels are
    // undefined until here.
    painter.fillRect(image.rect(), sky);
    painter.setPen(QPen(QColor(244, 94, 0), 4));
    // The rule keeps 120 pixels free on both sides: 743 - 120 = 623.
    painter.drawLine(QPointF(120, 330), QPointF(623, 330));
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(72);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    // The box spans the full width, so centring in it centres the title on the picture; it ends at
    // y 270, clear of the rule at 330.
    painter.drawText(QRectF(0, 150, image.width(), 120), Qt::AlignCenter, QStringLiteral("Fenlow"));
    QFont line(QStringLiteral("DejaVu Sans"));
    line.setPixelSize(22);
    painter.setFont(line);
    // Uses the white pen still set from the title; just the font has changed.
    painter.drawText(QRectF(0, 345, image.width(), 40), Qt::AlignCenter,
                     QStringLiteral("Laser and knife control"));
    return image;
}

// The camera's picture when it stops delivering: 800 x 600, as a frame is.
QImage drawNoSignal()
{
    // Colour bars fill the upper 360 rows, and the words stand on the grey ground beneath.
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(QColor(48, 48, 48));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // 800 / 8 gives 100 with nothing left over. The division is a whole-number one, so a width
    // that 8 does not divide would leave a grey strip on the right.
    const int bar = image.width() / 8;
    const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue, Qt::black};
    // darker(130) divides the brightness by 1.3, so a full 255 becomes about 196. Black stays
    // black and still shows against the grey of 48.
    for (int i = 0; i < 8; ++i)
        painter.fillRect(QRect(i * bar, 0, bar, 360), bars[i].darker(130));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(64);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 380, image.width(), 160), Qt::AlignCenter, QStringLiteral("NO SIGNAL"));
    return image;
}

// An origin button of the layout canvas: the work area with a red dot on
// the corner or edge where the origin lies (x and y from 0 to 1).
struct OriginIcon
{
    const char *path;
    // A fraction of the area, with y counted downwards: 0, 0 is the top left and 0, 1 the bottom
    // left.
    QPointF origin;
};

// Draws the frame first and the dot over it, so the dot covers the frame's line where they meet.
QImage drawOriginIcon(const OriginIcon &icon)
{
    const int size = 60;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A margin of 12 on each side leaves 36 x 36 for the area and room for a dot that sits on its
    // corner.
    const QRectF area(12, 12, size - 24, size - 24);
    painter.setPen(QPen(QColor(70, 70, 70), 3));
    painter.drawRect(area);
    // Without this the dot would get the frame's grey outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 50, 50));
    // Origin 0, 1 gives 12, 48, the lower left corner; 0.5, 0.5 gives 30, 30.
    const QPointF dot(area.left() + icon.origin.x() * area.width(), area.top() + icon.origin.y() * area.height());
    // With radius 7 a dot on the left edge reaches to x 5, still inside the picture.
    painter.drawEllipse(dot, 7, 7);
    return image;
}

// A colour tool of the SVG editor: its letter above a free strip of 4 rows,
// where the button paints the current colour.
QImage drawColorTool(const char *glyph, bool outlined)
{
    // The letter's box is 20 x 20 from the top left, so rows 20 to 23 stay clear, and so does the
    // part to its right.
    QImage image(32, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    const QRectF area(0, 0, 20, 20);
    // The outlined form draws an empty square and does not read the glyph at all.
    if (outlined) {
        painter.setPen(QPen(QColor(70, 70, 70), 1.5));
        // Three pixels in from the box on each side: a square of 14.
        painter.drawRect(area.adjusted(3, 3, -3, -3));
    } else {
        painter.setPen(QColor(70, 70, 70));
        painter.drawText(area, Qt::AlignCenter, QString::fromUtf8(glyph));
    }
    return image;
}

// The line samples of the SVG editor's width and type buttons: one band of
// 100 x 20 per entry, from the top.
QImage drawLineBands(int count, const std::function<void(QPainter &, int, QRectF)> &drawBand)
{
    // The height follows the count: 11 bands give 220 pixels, 15 give 300.
    QImage image(100, 20 * count, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // One painter serves all the bands, so a pen or font set for one is still set for the next. A
    // band function therefore has to set what it uses each time. The index it gets is also the
    // value it shows, counted from 0 at the top.
    for (int i = 0; i < count; ++i)
        drawBand(painter, i, QRectF(0, 20 * i, 100, 20));
    return image;
}

QImage drawLineWidths()
{
    // Bands 0 to 10 show the widths 0 to 10, each with its number on the left and the sample line
    // beside it.
    return drawLineBands(11, [](QPainter &painter, int width, const QRectF &band) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(10);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The number's box ends at x 24, two pixels before the line starts.
        painter.drawText(QRectF(band.left() + 2, band.top(), 22, band.height()), Qt::AlignVCenter,
                         QString::number(width));
        // Qt draws a pen of width 0 as a line one pixel wide, so width 0 shows its number and no
        // line.
        if (width == 0)
            return;
        // Odd widths sit on whole pixels from the middle of a pixel row.
        const qreal y = band.center().y() + (width % 2 ? 0.5 : 0);
        // Flat caps end the line at 26 and 96 whatever its width; other caps would lengthen it by
        // half the width at both ends and run thick samples towards their number.
        painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(26, y), QPointF(96, y));
    });
}

// The table's index is the line type and also the band, so its order must stay as it is. It is
// static, which lets the function below read it without capturing it.
QImage drawLineTypes()
{
    // Dash and gap lengths of the editor's line types 1 to 14; type 0 is solid.
    static const QVector<qreal> dashes[] = {
        {}, {18, 8, 10, 10}, {4, 4}, {12, 5, 5, 5, 8, 8}, {12, 5, 5, 5, 5, 5, 8, 8}, {18, 28},
        {18, 10, 10, 10}, {18, 6, 14, 14}, {12, 12, 8, 8}, {14, 8, 14, 8}, {10, 12}, {10, 8},
        {4, 2}, {2, 3}, {1, 2}};
    // 15 bands, as many as the table has entries; a new type needs both changed.
    return drawLineBands(15, [](QPainter &painter, int type, const QRectF &band) {
        // Flat caps keep each dash at its stated length. Square or round ones would add a pixel at
        // both ends and nearly close the short gaps of types 12 to 14.
        QPen pen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap);
        // An empty entry leaves the pen solid.
        if (!dashes[type].isEmpty()) {
            // Qt counts dashes in pen widths.
            QVector<qreal> pattern;
            // The pen is 2 wide, so halving turns pixels into pen widths: a dash of 18 becomes 9,
            // which Qt draws as 9 x 2 = 18. Another pen width would need another divisor. The
            // entries alternate dash and gap, and each list has an even count, as a dash pattern
            // requires.
            for (qreal length : dashes[type])
                pattern << length / 2;
            pen.setDashPattern(pattern);
        }
        painter.setPen(pen);
        painter.drawLine(QPointF(4, band.center().y()), QPointF(96, band.center().y()));
    });
}

// A 32-pixel picture drawn by hand on a clear ground, antialiased.
QImage drawSmallIcon(const std::function<void(QPainter &painter, int size)> &draw)
{
    // The drawing functions place their points by hand within this size; a larger square would not
    // enlarge drawings such as drawFolder(), which ignores the size it is given.
    const int size = 32;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter arrives in its first state, antialiasing aside, and is dropped afterwards, so a
    // drawing may shift or turn it without undoing that.
    draw(painter, size);
    return image;
}

// The work area's open button: a folder, its tab on the back sheet.
void drawFolder(QPainter &painter, int)
{
    // One pen outlines both sheets; just the brush changes between them.
    painter.setPen(QPen(QColor(176, 124, 20), 1.5));
    painter.setBrush(QColor(214, 158, 44));
    // The back sheet: the tab runs from x 3 to 12 at y 8, then slopes down to the sheet's top edge
    // at y 11.
    painter.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(12, 8), QPointF(15, 11), QPointF(29, 11),
                                   QPointF(29, 26), QPointF(3, 26)}));
    // The lighter front sheet covers the back one from y 14 down, so the strip with the tab stays
    // visible above it. Drawn the other way round, the front would vanish.
    painter.setBrush(QColor(244, 196, 88));
    painter.drawRect(QRectF(3, 14, 26, 12));
}

// The offset toggle: four arrows out of a centre, the job moving any way.
void drawMoveArrows(QPainter &painter, int size)
{
    // Moves the origin to the middle, 16, 16, so that the turns below go around it.
    painter.translate(size / 2.0, size / 2.0);
    const QColor ink(70, 70, 70);
    painter.setPen(QPen(ink, 2.5));
    // The shafts stop at 11, inside the heads, which reach from 8 to 15; their blunt ends are
    // covered.
    painter.drawLine(QPointF(-11, 0), QPointF(11, 0));
    painter.drawLine(QPointF(0, -11), QPointF(0, 11));
    // The heads are filled without an outline, which would make them larger and round off their
    // tips.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const QPolygonF head({QPointF(0, -15), QPointF(-6, -8), QPointF(6, -8)});
    // The head is drawn pointing up, then the painter is turned by 90 degrees for the next one:
    // up, right, down, left.
    for (int quarter = 0; quarter < 4; ++quarter) {
        painter.drawPolygon(head);
        painter.rotate(90);
    }
}

// The small arrows of spin boxes and combo boxes, drawn as a chevron so that
// they stay sharp at the 8 to 10 pixels the style sheet shows them at.
struct ArrowIcon
{
    const char *path;
    // True for a chevron with its tip at the top, false for one with its tip at the bottom.
    bool up;
    QColor ink;
};

// Draws one bent line of three points rather than a filled triangle. Both directions share the
// same code and differ just in the heights of tip and ends.
QImage drawArrow(const ArrowIcon &icon)
{
    // drawSmallIcon() calls this function before it returns, so the reference to icon is still
    // valid when it is used.
    return drawSmallIcon([&icon](QPainter &painter, int) {
        // Thick on purpose for the reduction: 5 of 32 pixels become 1.25 when the picture is shown
        // at 8.
        QPen pen(icon.ink, 5);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        // y grows downwards, so the tip pointing up has the smaller value: 9 against 21. Pointing
        // down it is 23 against 11; the chevron is 12 high either way.
        const qreal tip = icon.up ? 9 : 23;
        const qreal base = icon.up ? 21 : 11;
        painter.drawPolyline(QPolygonF({QPointF(5, base), QPointF(16, tip), QPointF(27, base)}));
    });
}

// A measure line with arrow heads at both ends and its name beside it.
void drawMeasure(QPainter &painter, QLineF line, const QString &name, QPointF namePlace)
{
    // This pen also colours the arrow heads and the name. It stays set after the call, so a caller
    // that draws on must choose its own.
    painter.setPen(QPen(QColor(58, 122, 251), 2));
    painter.drawLine(line);
    // The same line run backwards, so that one loop can put a head at the end point of each and
    // thereby at both ends of the measure.
    const QLineF back(line.p2(), line.p1());
    for (const QLineF &end : {line, back}) {
        // Starts at the tip and runs back along the line. The start has to be the tip, because
        // setLength() and setAngle() keep the first point and move the second.
        QLineF head(end.p2(), end.p1());
        head.setLength(8);
        // Two strokes of 8 pixels, 25 degrees to either side of the line: for the width line the
        // tip at 100, 18 has its head running back at 180 degrees, and the strokes go at 205 and
        // 155.
        for (qreal turn : {25.0, -25.0}) {
            QLineF barb = head;
            barb.setAngle(head.angle() + turn);
            painter.drawLine(barb);
        }
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    // A box of 24 x 20 with namePlace in its middle; the name is centred on that point, not
    // started there.
    painter.drawText(QRectF(namePlace - QPointF(12, 10), QSizeF(24, 20)), Qt::AlignCenter, name);
}

// The import panel's size picture: a piece of art with its width and height.
QImage drawSizeDiagram()
{
    QImage image(130, 130, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(QPen(QColor(70, 70, 70), 2));
    painter.setBrush(QColor(230, 236, 246));
    // The art is 80 x 60, from 20, 34 to 100, 94. The measures below repeat these numbers, so
    // moving the art means moving them as well.
    painter.drawRect(QRectF(20, 34, 80, 60));
    // Runs above the art over its exact width, x 20 to 100.
    drawMeasure(painter, QLineF(20, 18, 100, 18), QStringLiteral("W"), QPointF(60, 8));
    // Runs to the right of the art over its exact height, y 34 to 94.
    drawMeasure(painter, QLineF(114, 34, 114, 94), QStringLiteral("H"), QPointF(122, 64));
    return image;
}

// The import panel's gap picture: two copies side by side, the gap between.
QImage drawGapDiagram()
{
    QImage image(130, 130, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(QPen(QColor(70, 70, 70), 2));
    painter.setBrush(QColor(230, 236, 246));
    // The copies span x 12 to 52 and 78 to 118, which leaves a gap of 26 and equal margins of 12.
    painter.drawRect(QRectF(12, 40, 40, 60));
    painter.drawRect(QRectF(78, 40, 40, 60));
    // Joins the two inner edges halfway down the copies. It has no name, so the place given for
    // one does not matter.
    drawMeasure(painter, QLineF(52, 70, 78, 70), QString(), QPointF());
    // Replaces the thicker solid pen that drawMeasure() left behind.
    painter.setPen(QPen(QColor(58, 122, 251), 1, Qt::DashLine));
    // Thin guides rise from the two inner edges to y 24 and mark where the gap begins and ends.
    painter.drawLine(QPointF(52, 24), QPointF(52, 40));
    painter.drawLine(QPointF(78, 24), QPointF(78, 40));
    return image;
}

// The gradient dialog's five direction buttons side by side: left to right,
// top to bottom, the two diagonals, and radial.
QImage drawGradientTypes()
{
    const int tile = 32;
    QImage image(5 * tile, tile, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Start and end of each direction in a unit square, y downwards: the last one runs from the
    // bottom left to the top right. The radial type has no line here.
    const QLineF axes[] = {{0, 0, 1, 0}, {0, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 1, 0}};
    for (int i = 0; i < 5; ++i) {
        // Each box is 28 x 28, two pixels in from its tile, so neighbours stand 4 apart.
        const QRectF box(i * tile + 2, 2, tile - 4, tile - 4);
        // Holds either kind: the derived gradients keep their data in this base class, so
        // assigning one to it loses nothing.
        QGradient gradient;
        if (i < 4) {
            const QLineF &axis = axes[i];
            // Stretches the unit line over the box. For i = 3 the box starts at 98, 2, and the
            // gradient runs from 98, 30 to 126, 2.
            gradient = QLinearGradient(box.left() + axis.x1() * box.width(), box.top() + axis.y1() * box.height(),
                                       box.left() + axis.x2() * box.width(), box.top() + axis.y2() * box.height());
        } else {
            // The radius of 14 reaches the middle of each side; the corners lie further out and
            // take the last colour.
            gradient = QRadialGradient(box.center(), box.width() / 2);
        }
        // Set after the branch, since the assignment there replaces the whole gradient along with
        // its stops.
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, QColor(40, 40, 40));
        painter.setPen(QColor(70, 70, 70));
        painter.setBrush(gradient);
        painter.drawRect(box);
    }
    return image;
}

// The pattern dialog's twelve hatch tiles stacked from the top, pure black
// marks on pure white so that the dialog can recolour them. Each entry is the
// period in pixels and one or two marks x1 y1 x2 y2 (a dot is one pixel long).
QImage drawPatterns()
{
    struct Hatch
    {
        // Distance between copies both across and down. It must be above 0, or the loops below
        // would not end.
        int period;
        // Placed within one period, from 0 to period - 1. A line across the whole period, such as
        // 0 to 7 with period 8, joins the next copy and becomes continuous.
        std::vector<QLine> marks;
    };
    const Hatch hatches[] = {
        {10, {{0, 0, 0, 0}}},           {10, {{0, 0, 0, 0}, {5, 5, 5, 5}}}, {5, {{0, 0, 0, 0}}},
        {6, {{0, 0, 0, 0}, {3, 3, 3, 3}}}, {2, {{0, 0, 0, 0}}},            {3, {{0, 0, 0, 0}, {2, 2, 2, 2}}},
        {8, {{0, 0, 7, 0}}},            {8, {{0, 0, 0, 7}}},               {8, {{0, 0, 0, 7}, {0, 0, 7, 0}}},
        {8, {{0, 0, 7, 7}}},            {8, {{0, 7, 7, 0}}},               {4, {{0, 0, 3, 3}}},
    };
    // The image's height and the loop below both count on exactly 12 entries in the table.
    const int tile = 32;
    QImage image(tile, tile * 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Width 0 gives lines of one pixel, and the painter is left without antialiasing, so no grey
    // pixels arise between black and white.
    painter.setPen(QPen(Qt::black, 0));
    for (int i = 0; i < 12; ++i) {
        const Hatch &hatch = hatches[i];
        // Not all periods divide 32. With period 10 the last copies start at 30, and a mark at 5
        // would land on 35, in the next tile down. The clip cuts that off. Each call replaces the
        // clip before it.
        painter.setClipRect(0, i * tile, tile, tile);
        // Repeats the marks over the tile: period 8 gives 4 x 4 copies, period 10 also 4 x 4 with
        // the last ones cut.
        for (int y = 0; y < tile; y += hatch.period)
            for (int x = 0; x < tile; x += hatch.period)
                for (const QLine &mark : hatch.marks)
                    painter.drawLine(mark.translated(x, i * tile + y));
    }
    return image;
}

// Creates missing folders and writes the image in the format its suffix names. The answer of
// mkpath() is not looked at: without the folder save() fails and returns false, which main()
// collects.
bool save(const QImage &image, const QString &root, const QString &path)
{
    const QString target = QDir(root).filePath(path);
    QDir().mkpath(QFileInfo(target).absolutePath());
    return image.save(target);
}

} // namespace

// Draws each picture and saves it at once, going on after a failure so that one run writes all it
// can. The exit code is 0 when every save worked and 1 otherwise.
int main(int argc, char **argv)
{
    // Has to exist before the first text is drawn, since Qt's fonts depend on it.
    QGuiApplication app(argc, argv);
    // Without an argument the pictures go to resources/ below the current folder.
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    // Alpha 0, which drawIcon() takes as "no plate" when it stands in the fourth column.
    const QColor clear(Qt::transparent);
    const QColor dark(70, 70, 70);
    const QColor blue(58, 122, 251);
    const QColor steel(120, 150, 190);
    const QColor green(110, 170, 80);
    // Columns: path, glyph, ink, plate, size. A changed path writes a new file and leaves the old
    // one where it was. Two rows with the same path would both be drawn, and the later one would
    // stay.
    const Icon icons[] = {
        {"images/zefa/N8.png", "F", Qt::white, QColor(244, 94, 0), 256},
        {"images/brake.png", "\u25A0", Qt::white, QColor(220, 50, 50), 64},
        {"images/laser_close.png", "\u2739", dark, clear, 64},
        {"images/laser_open.png", "\u2739", QColor(244, 94, 0), clear, 64},
        {"images/spindle.png", "\u2739", Qt::white, clear, 64},
        {"Qss/QSS_IMG/go-up-symbolic.symbolic.png", "\u2B06", dark, clear, 32},
        {"Qss/QSS_IMG/go-down-symbolic.symbolic.png", "\u2B07", dark, clear, 32},
        {"images/106leftUp.png", "\u2196", dark, clear, 64},
        {"images/104rightUp.png", "\u2197", dark, clear, 64},
        {"images/107leftDown.png", "\u2199", dark, clear, 64},
        {"images/105rightDown.png", "\u2198", dark, clear, 64},
        {"images/zefa/up.png", "\u25B2", blue, clear, 64},
        {"images/zefa/left.png", "\u25C0", blue, clear, 64},
        {"images/zefa/home.png", "\u2302", blue, clear, 64},
        {"images/zefa/right.png", "\u25B6", blue, clear, 64},
        {"images/zefa/dowm.png", "\u25BC", blue, clear, 64},
        {"images/zefa/zUP.png", "Z\u2191", blue, clear, 64},
        {"images/zefa/zDowm.png", "Z\u2193", blue, clear, 64},
        {"images/home.png", "\u2302", Qt::white, steel, 64},
        {"images/center.png", "\u2295", Qt::white, steel, 64},
        {"images/zero_xy.png", "XY", Qt::white, steel, 64},
        {"images/zero_z.png", "Z0", Qt::white, steel, 64},
        {"images/z_focus.png", "\u25CE", Qt::white, steel, 64},
        {"images/go_zero.png", "\u21B6", Qt::white, steel, 64},
        {"images/restart.png", "\u21BB", Qt::white, steel, 64},
        {"images/unlock.png", "\u26BF", Qt::white, steel, 64},
        {"images/num1.png", "1", Qt::white, green, 64},
        {"images/num2.png", "2", Qt::white, green, 64},
        {"images/num3.png", "3", Qt::white, green, 64},
        {"images/num4.png", "4", Qt::white, green, 64},
        {"images/send_1.png", "\u27A4", dark, clear, 32},
        {"images/erase_1.png", "\u232B", dark, clear, 32},
        {"images/handle_horizontal.png", "\u22ef", QColor(150, 150, 150), Qt::transparent, 24},
        {"images/handle_vertical.png", "\u22ee", QColor(150, 150, 150), Qt::transparent, 24},
        {"images/108right-arrow.png", "\u25b6", QColor(170, 170, 170), Qt::transparent, 16},
        {"images/KeRuUI/slider_handle.png", "\u25c9", QColor(72, 155, 145), Qt::transparent, 44},
        {"images/KeRuUI/slider_handle_hover.png", "\u25c9", QColor(46, 118, 110), Qt::transparent, 44},
        {"images/zefa/knife.png", "\u2702", QColor(58, 122, 251), QColor(238, 243, 252), 400},
        {"images/zefa/close.png", "\u2715", dark, clear, 32},
        {"images/UI/reset.png", "\u21BB", dark, clear, 32},
        {"images/zefa/laser.png", "\u26a1", QColor(244, 94, 0), QColor(252, 241, 234), 400},
        {"images/UI/folder.png", "\u25ac", QColor(232, 176, 56), Qt::transparent, 32},
        {"images/UI/document.png", "\u25af", QColor(110, 110, 110), Qt::transparent, 32},
        {"images/100up.png", "\u25B2", dark, clear, 64},
        {"images/102down.png", "\u25BC", dark, clear, 64},
        {"images/103left.png", "\u25C0", dark, clear, 64},
        {"images/101right.png", "\u25B6", dark, clear, 64},
        {"images/zefa/TopLeft.png", "\u21F1", dark, clear, 50},
        // The library's back tile.
        {"images/zefa/back.png", "\u2190", blue, QColor(238, 243, 252), 120},
        // Calibration panel: slide the panel back up.
        {"images/up.png", "\u25B2", dark, clear, 64},
        // Simulation window: open an enciphered job, open a plain one.
        {"image/encrypted-data.png", "\u2592", dark, clear, 32},
        {"image/file.png", "\u2261", dark, clear, 32},
        // Layout item handles: the "_hover" pictures show while the mouse is elsewhere.
        {"images/zefa/remove_hover.png", "\u2715", dark, clear, 64},
        {"images/zefa/remove.png", "\u2715", Qt::white, blue, 64},
        {"images/zefa/resize_hover.png", "\u2921", dark, clear, 64},
        {"images/zefa/resize.png", "\u2921", Qt::white, blue, 64},
        {"images/zefa/rotate_hover.png", "\u21BB", dark, clear, 64},
        {"images/zefa/rotate.png", "\u21BB", Qt::white, blue, 64},
        // Layout canvas: pen-tool cursors and the origin tool's tab.
        {"layer/images/cursor/pen.png", "\u270E", dark, clear, 24},
        {"layer/images/cursor/pen_press.png", "\u270E", blue, clear, 24},
        {"layer/images/cursor/pen_end.png", "\u25CE", blue, clear, 24},
        {"layer/images/left-arrow.png", "\u25C0", QColor(150, 150, 150), clear, 40},
        // The SVG editor's cursors and context menu icons.
        {"images/drawcursor.png", "\u271A", dark, clear, 21},
        {"images/zoomin.png", "\u2295", dark, clear, 17},
        {"images/zoomout.png", "\u2296", dark, clear, 17},
        {"images/movecursor.png", "\u2725", dark, clear, 25},
        {"images/hand_open.png", "\u270B", dark, clear, 25},
        {"images/select.png", "\u2B09", dark, clear, 17},
        {"images/hand_close.png", "\u270A", dark, clear, 25},
        {"images/drawcopy.png", "\u2295", blue, clear, 25},
        {"images/rotate.png", "\u21BB", dark, clear, 25},
        {"images/editcopy.png", "\u2398", dark, clear, 16},
        {"images/editpaste.png", "\u2399", dark, clear, 16},
        {"images/delete.png", "\u2715", QColor(200, 50, 50), clear, 16},
        {"images/group.png", "\u29C9", dark, clear, 16},
        {"images/ungroup.png", "\u29C8", dark, clear, 16},
        // Layout editor: tool column, action bar and fly-outs.
        {"images/KeRuUI2/toolSelect.png", "\u2196", dark, clear, 50},
        {"images/KeRuUI2/toolPic.png", "\u25A3", dark, clear, 48},
        {"images/KeRuUI2/toolShape.png", "\u25B3", dark, clear, 52},
        {"images/KeRuUI2/toolText.png", "T", dark, clear, 48},
        {"images/KeRuUI2/toolPen.png", "\u270E", dark, clear, 50},
        {"images/KeRuUI2/toolPen2.png", "\u2712", dark, clear, 50},
        {"images/KeRuUI2/toolBarcode.png", "\u2503\u2502\u2503", dark, clear, 48},
        {"images/KeRuUI2/toolClear.png", "\u2716", dark, clear, 50},
        {"images/KeRuUI2/toolLocal.png", "\u2295", dark, clear, 50},
        {"images/KeRuUI2/toolLocal_checked.png", "\u2295", blue, clear, 50},
        {"images/KeRuUI2/menuUndo.png", "\u21B6", dark, clear, 28},
        {"images/KeRuUI2/menuRedo.png", "\u21B7", dark, clear, 28},
        {"images/KeRuUI2/menuCenter.png", "\u25CE", dark, clear, 38},
        {"images/KeRuUI2/originPoint.png", "\u2299", dark, clear, 38},
        {"images/KeRuUI2/menuFilp1.png", "\u21C4", dark, clear, 44},
        {"images/KeRuUI2/menuReverse.png", "\u25D1", dark, clear, 36},
        {"images/KeRuUI2/simulation.png", "\u25B6", dark, clear, 44},
        {"images/KeRuUI2/menuCamera.png", "\u25D9", dark, clear, 44},
        {"images/KeRuUI2/bottom-arrow1.png", "\u25BE", dark, clear, 24},
        {"images/UI/rectangle.png", "\u25AD", dark, clear, 40},
        {"images/UI/triangle.png", "\u25B3", dark, clear, 40},
        {"images/UI/circle.png", "\u25EF", dark, clear, 40},
        {"images/UI/leftRightFlip.png", "\u21D4", dark, clear, 36},
        {"images/UI/upDownFlip.png", "\u21D5", dark, clear, 36},
        {"images/UI/unlock.png", "\u25A1", dark, clear, 24},
        {"images/UI/lock.png", "\u25A0", blue, clear, 24},
        // Test grid form: outline squares, filled squares.
        {"images/UI/cut.png", "\u25A1", dark, clear, 40},
        {"images/UI/black.png", "\u25A0", dark, clear, 40},
        {"layer/images/gradient.png", "\u2593", dark, clear, 40},
        {"layer/images/camera_close.png", "\u25CB", dark, clear, 56},
        {"layer/images/camera_open.png", "\u25CF", green, clear, 56},
        {"Qss/QSS_IMG/object-select-symbolic.symbolic.png", "\u2714", Qt::white, clear, 60},
        {"images/1401562699_icon-arrow-up-b.png", "\u25B2", dark, clear, 12},
        {"images/1401562699_icon-arrow-down-b.png", "\u25BC", dark, clear, 12},
        {"images/KeRuUI/slider_handle_disabled.png", "\u25c9", QColor(170, 170, 170), Qt::transparent, 44},
        // Picture modes and scan orders: the plate turns blue while chosen.
        {"images/KeRuUI2/modeBW.png", "\u25D0", dark, QColor(236, 236, 236), 120},
        {"images/KeRuUI2/modeBW_checked.png", "\u25D0", Qt::white, blue, 120},
        {"images/KeRuUI2/modeGray.png", "\u2592", dark, QColor(236, 236, 236), 120},
        {"images/KeRuUI2/modeGray_checked.png", "\u2592", Qt::white, blue, 120},
        {"images/KeRuUI2/modeCut.png", "\u25EF", dark, QColor(236, 236, 236), 120},
        {"images/KeRuUI2/modeCut_checked.png", "\u25EF", Qt::white, blue, 120},
        {"images/KeRuUI2/modeOriginalGray.png", "\u2593", dark, QColor(236, 236, 236), 120},
        {"images/KeRuUI2/modeOriginalGray_checked.png", "\u2593", Qt::white, blue, 120},
        {"images/zefa/L2L.png", "\u2630", dark, QColor(236, 236, 236), 112},
        {"images/zefa/L2L_1.png", "\u2630", Qt::white, blue, 112},
        {"images/zefa/I2O.png", "\u21BB", dark, QColor(236, 236, 236), 112},
        {"images/zefa/I2O_1.png", "\u21BB", Qt::white, blue, 112},
        {"images/zefa/O2I.png", "\u21BA", dark, QColor(236, 236, 236), 112},
        {"images/zefa/O2I_1.png", "\u21BA", Qt::white, blue, 112},
    };
    const OriginIcon origins[] = {
        {"layer/images/coordinate_center.png", QPointF(0.5, 0.5)},
        {"layer/images/coordinate_leftBottom.png", QPointF(0, 1)},
        {"layer/images/coordinate_leftTop.png", QPointF(0, 0)},
        {"layer/images/coordinate_rightBottom.png", QPointF(1, 1)},
        {"layer/images/coordinate_rightTop.png", QPointF(1, 0)},
        {"layer/images/coordinate_CenterTop.png", QPointF(0.5, 0)},
    };
    const ArrowIcon arrows[] = {
        {"Qss/QSS_IMG/arrow-up.png", true, dark},
        {"Qss/QSS_IMG/arrow-down.png", false, dark},
        {"Qss/QSS_IMG/arrow-up-disabled.png", true, QColor(190, 190, 190)},
        {"Qss/QSS_IMG/arrow-down-disabled.png", false, QColor(190, 190, 190)},
    };
    // From the second save on, the call stands left of `&& ok`, so it runs even when an earlier
    // one has failed; the other way round, one failure would skip all later pictures.
    bool ok = save(drawSplash(), root, QStringLiteral("images/zefa/init.jpg"));
    ok = save(drawNoSignal(), root, QStringLiteral("layer/images/noSignal.jpg")) && ok;
    ok = save(drawSmallIcon(drawFolder), root, QStringLiteral("images/zefa/folder.png")) && ok;
    ok = save(drawSmallIcon(drawMoveArrows), root, QStringLiteral("images/fit_1.png")) && ok;
    // fromLatin1() suffices as the paths are plain ASCII; a path with other characters would come
    // out wrong here.
    for (const Icon &icon : icons)
        ok = save(drawIcon(icon), root, QString::fromLatin1(icon.path)) && ok;
    ok = save(drawColorTool("A", false), root, QStringLiteral("images/textcolor.png")) && ok;
    // The glyph is a slanted stroke, drawn as text like the letter before it.
    ok = save(drawColorTool("\u2571", false), root, QStringLiteral("images/linecolor.png")) && ok;
    // The third tool is the outlined square, so its glyph is not used.
    ok = save(drawColorTool("", true), root, QStringLiteral("images/fillcolor.png")) && ok;
    ok = save(drawLineWidths(), root, QStringLiteral("images/linewidth.png")) && ok;
    ok = save(drawLineTypes(), root, QStringLiteral("images/linetype.png")) && ok;
    for (const OriginIcon &icon : origins)
        ok = save(drawOriginIcon(icon), root, QString::fromLatin1(icon.path)) && ok;
    for (const ArrowIcon &icon : arrows)
        ok = save(drawArrow(icon), root, QString::fromLatin1(icon.path)) && ok;
    ok = save(drawSizeDiagram(), root, QStringLiteral("images/zefa/WH.png")) && ok;
    ok = save(drawGapDiagram(), root, QStringLiteral("images/zefa/gap.png")) && ok;
    ok = save(drawGradientTypes(), root, QStringLiteral("images/gradienttype.png")) && ok;
    ok = save(drawPatterns(), root, QStringLiteral("images/pattern.png")) && ok;
    return ok ? 0 : 1;
}
