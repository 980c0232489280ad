/*
 * Turns picks from popups into signals and shows the current pick on the button itself. A colour
 * or entry index is stored, drawn through the static MakeIcon and only then emitted, so a receiver
 * already finds the new value in the button's getter. Gradient, pattern and picture texts are
 * passed on without being stored or drawn.
 */
#include "editortoolbuttons.h"

#include <QAction>
#include <QImage>
#include <QPainter>

void CMenuCombox::OnSelected()
{
    // Outside a signal sender() is null, so a direct call only hides the popup.
    if (auto *action = qobject_cast<QAction *>(sender()))
        emit OnSelect(action->data().toInt());
    hide();
}

CToolButtonColorMenu::CToolButtonColorMenu(int kind, QWidget *parent)
    : QToolButton(parent), m_kind(kind)
{
    setIconSize(QSize(32, 24));
    setIcon(MakeIcon(m_kind, m_color));
}

QIcon CToolButtonColorMenu::MakeIcon(int kind, const QColor &color)
{
    static const char *const images[] = {":/images/textcolor.png", ":/images/linecolor.png",
                                         ":/images/fillcolor.png"};
    // The kind indexes the array above, so other values get an empty icon.
    if (kind < TextColor || kind > FillColor)
        return QIcon();
    QPixmap pixmap(QString::fromLatin1(images[kind]));
    if (pixmap.isNull())
        return QIcon();
    QPainter painter(&pixmap);
    painter.fillRect(QRect(0, 20, 20, 4), color);
    painter.end();
    return QIcon(pixmap);
}

void CToolButtonColorMenu::OnColorSelect(QColor clr)
{
    m_color = clr;
    setIcon(MakeIcon(m_kind, m_color));
    emit ColorSelected(clr);
}

void CToolButtonColorMenu::OncolorSelectedRadient(std::wstring str)
{
    emit colorSelectedRadient(str);
}

void CToolButtonColorMenu::OncolorSelectedPattern(std::wstring str)
{
    emit colorSelectedPattern(str);
}

void CToolButtonColorMenu::OncolorSelectedPicture(std::wstring str)
{
    emit colorSelectedPicture(str);
}

namespace {

constexpr int BandWidth = 100;
constexpr int BandHeight = 20;

} // namespace

CToolButtonComboxMenu::CToolButtonComboxMenu(int kind, QWidget *parent)
    : QToolButton(parent), m_kind(kind)
{
    setIconSize(QSize(BandWidth, BandHeight));
    setIcon(MakeIcon(m_kind, m_index));
}

QIcon CToolButtonComboxMenu::MakeIcon(int kind, int index)
{
    const QImage strip(kind == 0 ? QStringLiteral(":/images/linewidth.png")
                                 : QStringLiteral(":/images/linetype.png"));
    // The band must end within the strip: one 100 pixels high has indexes 0 to 4, as (4 + 1) * 20
    // = 100. An image that fails to load has height 0 and gives an empty icon.
    if (index < 0 || (index + 1) * BandHeight > strip.height())
        return QIcon();
    return QIcon(QPixmap::fromImage(strip.copy(0, index * BandHeight, BandWidth, BandHeight)));
}

void CToolButtonComboxMenu::Select(int nIndex)
{
    m_index = nIndex;
    setIcon(MakeIcon(m_kind, m_index));
    emit OnSelected(nIndex);
}
