#include "svgimage.h"

#include "svgdocument.h"
#include "svglimits.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace {

bool SizeAllowed(double width, double height)
{
    return width * height <= double(SVGLimits::MaxPicturePixels);
}


// Reads a picture only after its header has shown a size the model accepts.
QImage ReadChecked(QImageReader &reader)
{
    const QSize size = reader.size();
    if (!size.isValid() || !SizeAllowed(size.width(), size.height())) {
        qWarning() << "SVG picture refused: its size is unknown or too large" << size;
        return QImage();
    }
    return reader.read();
}

// A reference names a local file unless it starts with a scheme such as
// "http:" or "ftp:" (a drive letter such as "C:" is not a scheme).
bool IsLocalPath(const QString &href)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return !scheme.match(href).hasMatch();
}

} // namespace

CSVGElementImage::CSVGElementImage(CSVGDocument *document)
    : CSVGElementShape(document, L"image", SVGTag::Image)
{
}

void CSVGElementImage::SetAttribute(const std::wstring &name, const std::wstring &value, bool notify)
{
    if (SetGeometryField(name, value, notify,
                         {{L"x", &m_x}, {L"y", &m_y}, {L"width", &m_width}, {L"height", &m_height}}))
        return;
    if (name == L"xlink:href" || name == L"href") {
        StoreGeometry(name, value, notify);
        m_href = GetHref();
        return;
    }
    CSVGElementStyleable::SetAttribute(name, value, notify);
}

void CSVGElementImage::GetAttributeNames(std::set<std::wstring> &names)
{
    CSVGElementShape::GetAttributeNames(names);
    names.insert({L"height", L"width", L"y", L"x"});
}

void CSVGElementImage::UpdateBBox()
{
    SetBBox(CSVGRect(m_x, m_y, m_width, m_height));
}

bool CSVGElementImage::HitTest(float x, float y, std::wstring &, std::wstring &id)
{
    return HitBox(x, y, id);
}

void CSVGElementImage::BuildPath()
{
    if (!IsOutlineStale())
        return;
    Outline() = QPainterPath();
    LoadPicture();
    FitPicture();
    FinishBuild();
}

bool CSVGElementImage::IsInlineData() const
{
    return m_href.find(L"data:image") != std::wstring::npos
           || m_href.find(L"data:metafile") != std::wstring::npos;
}

std::wstring CSVGElementImage::GetBase64Text() const
{
    if (!IsInlineData())
        return std::wstring();
    const size_t marker = m_href.find(L"base64,");
    return marker == std::wstring::npos ? std::wstring() : m_href.substr(marker + 7);
}

QImage CSVGElementImage::ImageFromBase64(const std::wstring &text)
{
    QByteArray bytes = QByteArray::fromBase64(QString::fromStdWString(text).toLatin1());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return ReadChecked(reader);
}

void CSVGElementImage::LoadPicture()
{
    if (IsInlineData()) {
        m_picture = ImageFromBase64(GetBase64Text());
        return;
    }
    // Only a regular local file is read: never a network address, a device
    // or a pipe, which could hang the program or fetch from elsewhere.
    const QString href = QString::fromStdWString(m_href);
    if (href.isEmpty() || !IsLocalPath(href))
        return;
    QString path = href;
    if (!QFileInfo(path).isFile() && GetDocument())
        path = QString::fromStdWString(GetDocument()->GetBaseDir()) + href;
    if (!QFileInfo(path).isFile())
        return;
    QImageReader reader(path);
    m_picture = ReadChecked(reader);
}

void CSVGElementImage::FitPicture()
{
    // The picture keeps its own pixels and is scaled as it is painted: a
    // picture of a few pixels placed over a huge rectangle costs no more
    // memory than the picture itself.
    m_pictureRect = QRectF(m_x, m_y, m_width, m_height);
    const float tw = m_width, th = m_height;
    if (!(tw > 0 && th > 0) || m_picture.isNull())
        return;
    const int pw = m_picture.width(), ph = m_picture.height();
    if (tw == pw && th == ph)
        return;
    const double sx = double(tw) / pw, sy = double(th) / ph;
    double scale = sx, left = 0, top = 0;
    if (sx >= sy) {
        scale = sy;
        left = std::max(0.0, std::trunc((tw - pw * sy) * 0.5));
    } else {
        top = std::max(0.0, std::trunc((th - ph * sx) * 0.5));
    }
    m_pictureRect = QRectF(m_x + left, m_y + top, std::trunc(pw * scale), std::trunc(ph * scale));
}

void CSVGElementImage::PaintPicture(QPainter *painter)
{
    if (!m_picture.isNull() && m_pictureRect.isValid())
        painter->drawImage(m_pictureRect, m_picture);
}
