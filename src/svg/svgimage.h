#pragma once

#include "svgshape.h"

#include <QImage>

// A raster picture placed in a rectangle, referenced as a local file or as
// inline Base64 data. The picture is loaded and its place fitted into the
// rectangle, aspect ratio kept, when the outline is rebuilt.
class CSVGElementImage : public CSVGElementShape
{
public:
    explicit CSVGElementImage(CSVGDocument *document);

    void SetAttribute(const std::wstring &name, const std::wstring &value, bool notify) override;
    void GetAttributeNames(std::set<std::wstring> &names) override;
    bool HitTest(float x, float y, std::wstring &groupId, std::wstring &id) override;
    void BuildPath() override;
    void UpdateBBox() override;

    bool IsInlineData() const;
    std::wstring GetBase64Text() const;
    static QImage ImageFromBase64(const std::wstring &text);
    // The picture as loaded, and the rectangle it is painted into: fitted
    // inside the element's, its aspect ratio kept and centred.
    const QImage &GetPicture() const { return m_picture; }
    QRectF GetPictureRect() const { return m_pictureRect; }

protected:
    void PaintPicture(QPainter *painter) override;

private:
    void LoadPicture();
    void FitPicture();

    float m_x = 0, m_y = 0, m_width = 0, m_height = 0;
    std::wstring m_href;
    QImage m_picture;
    QRectF m_pictureRect;
};
