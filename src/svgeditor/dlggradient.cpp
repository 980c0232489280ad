/*
 * Lets the user edit a gradient: its colour stops on a bar, its direction, and its focus in a
 * preview. Edits land in m_definition, from which UpdateStopBar and UpdatePreview paint the two
 * pictures. The current colour is kept as a property of the pick button; menu and slider both lead
 * to SetColor, which stores it there and passes it on to the selected stop. Mouse input on the two
 * labels comes in through eventFilter, and the caller fetches the result with GetGradientText.
 */
#include "dlggradient.h"

#include "menucolor.h"
#include "ui_dlggradient.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int ColorIconSize = 64;
constexpr int FocusReach = 8;
constexpr int BarHeight = 40;

QIcon ColorIcon(const QColor &color)
{
    QPixmap pixmap(ColorIconSize, ColorIconSize);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Alpha as a whole percentage with the fraction dropped: 128 gives 12800 / 255 = 50.
// OnSlidervalueChanged converts the other way.
int SliderValue(const QColor &color)
{
    return color.alpha() * 100 / 255;
}

// The cast holds for mouse events only, so the caller must have checked the type. The result is in
// the label's own pixels.
QPoint LocalPosition(QWidget *label, QEvent *event)
{
    return label->mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPos());
}

} // namespace

CDlgGradient::CDlgGradient()
    : m_ui(std::make_unique<Ui::Gradient>())
{
    m_ui->setupUi(this);
    m_definition.stops = {{Qt::white, 0, false}, {Qt::black, 1, false}};

    const QImage tiles(QStringLiteral(":/images/gradienttype.png"));
    // Listed in the order of the tiles in the image: button i takes the 32 pixels from x = 32 * i,
    // so the last one starts at 128.
    QPushButton *const directionButtons[] = {m_ui->pushButtonLeftToRight, m_ui->pushButtonTopToBottom,
                                             m_ui->pushButtonLeftBottomToRightTop,
                                             m_ui->pushButtonLeftTopToRightBottom, m_ui->pushButtonRadient};
    for (int i = 0; i < 5; ++i) {
        directionButtons[i]->setIcon(QIcon(QPixmap::fromImage(tiles.copy(32 * i, 0, 32, 32))));
        directionButtons[i]->setIconSize(QSize(32, 32));
    }
    m_ui->pushButtonColorPick->setIconSize(QSize(ColorIconSize, ColorIconSize));

    m_colorMenu = new CMenuColor(0, this);

    connect(m_ui->pushButtonColorPick, &QPushButton::clicked, this, &CDlgGradient::OnColorMenu);
    connect(m_ui->pushButtonHeadToTail, &QPushButton::clicked, this, &CDlgGradient::OnHeadToTail);
    connect(m_colorMenu, &CMenuColor::colorSelected, this, &CDlgGradient::OnColor);
    connect(m_ui->horizontalSlider, &QSlider::valueChanged, this, &CDlgGradient::OnSlidervalueChanged);
    connect(m_ui->pushButtonLeftToRight, &QPushButton::clicked, this, &CDlgGradient::OnButton1);
    connect(m_ui->pushButtonTopToBottom, &QPushButton::clicked, this, &CDlgGradient::OnButton2);
    connect(m_ui->pushButtonLeftBottomToRightTop, &QPushButton::clicked, this, &CDlgGradient::OnButton3);
    connect(m_ui->pushButtonLeftTopToRightBottom, &QPushButton::clicked, this, &CDlgGradient::OnButton4);
    connect(m_ui->pushButtonRadient, &QPushButton::clicked, this, &CDlgGradient::OnButton5);
    connect(m_ui->comboBoxHis, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDlgGradient::OncurrentHistoryIndexChanged);
    connect(m_ui->pushButtonOK, &QPushButton::clicked, this, &CDlgGradient::OnOk);
    connect(m_ui->pushButtonCancel, &QPushButton::clicked, this, &CDlgGradient::OnCancel);

    m_ui->LabelMultiColor->installEventFilter(this);
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // when the mouse merely passes over the focus.
    m_ui->LabelPeView->setMouseTracking(true);
    m_ui->LabelPeView->installEventFilter(this);

    // The colour goes first because a change of the slider runs OnSlidervalueChanged, which reads
    // it back from the button. Opaque blue puts the slider at 100.
    SetColor(Qt::blue);
    m_ui->horizontalSlider->setValue(SliderValue(Qt::blue));
    // The history box is already connected: if it is empty until now, its first item becomes
    // current at once and that template's stops replace the white and black ones set above.
    LoadTemplates();
    UpdateStopBar();
    UpdatePreview();
}

CDlgGradient::~CDlgGradient() = default;

// Cancelling does not put m_definition back, so the caller has to check the dialog's result before
// using this text.
std::wstring CDlgGradient::GetGradientText() const
{
    return m_definition.GradientText();
}

void CDlgGradient::OnColorMenu()
{
    // What exec returns is not used; a chosen colour arrives through colorSelected in OnColor.
    m_colorMenu->exec(m_ui->pushButtonColorPick->mapToGlobal(QPoint(0, m_ui->pushButtonColorPick->height())));
}

void CDlgGradient::OnColor(QColor clr)
{
    SetColor(clr);
    // If this changes the slider's value, its handler sets the colour once more with the slider's
    // alpha, starting from the one on the button. That is why SetColor comes before it.
    m_ui->horizontalSlider->setValue(SliderValue(clr));
}

void CDlgGradient::OnSlidervalueChanged(int value)
{
    QColor color = CurrentColor();
    // 50 becomes 127.5, cut to 127; 100 gives the full 255.
    color.setAlpha(int(float(value) / 100.f * 255.f));
    SetColor(color);
}

void CDlgGradient::OncurrentHistoryIndexChanged(int index)
{
    const auto &templates = GradientDefinition::Templates();
    // A combo box reports -1 when no item is current.
    if (index < 0 || index >= templates.size())
        return;
    // Only the stops come from the template; direction and focus stay as they are.
    m_definition.stops = templates[index];
    UpdateStopBar();
    UpdatePreview();
}

void CDlgGradient::OnHeadToTail()
{
    m_definition.HeadToTail();
    UpdateStopBar();
    UpdatePreview();
}

void CDlgGradient::OnButton1() { SetDirection(GradientDefinition::LeftToRight); }
void CDlgGradient::OnButton2() { SetDirection(GradientDefinition::TopToBottom); }
void CDlgGradient::OnButton3() { SetDirection(GradientDefinition::TopLeftToBottomRight); }
void CDlgGradient::OnButton4() { SetDirection(GradientDefinition::BottomLeftToTopRight); }
void CDlgGradient::OnButton5() { SetDirection(GradientDefinition::Radial); }

void CDlgGradient::OnOk()
{
    accept();
}

void CDlgGradient::OnCancel()
{
    reject();
}

void CDlgGradient::SetDirection(int direction)
{
    m_definition.direction = direction;
    UpdatePreview();
}

QColor CDlgGradient::CurrentColor() const
{
    return m_ui->pushButtonColorPick->property("color").value<QColor>();
}

// Icon and property have to change together, since CurrentColor reads the property. Unlike
// SetColor this leaves the stops alone.
void CDlgGradient::ShowPickedColor(const QColor &color)
{
    m_ui->pushButtonColorPick->setIcon(ColorIcon(color));
    m_ui->pushButtonColorPick->setProperty("color", color);
}

void CDlgGradient::SetColor(const QColor &color)
{
    ShowPickedColor(color);
    // The pictures are painted again only when the definition reports true; the button shows the
    // new colour either way.
    if (m_definition.SetSelectedColor(color)) {
        UpdateStopBar();
        UpdatePreview();
    }
}

// Serves both the single press and the double click, which also opens the menu. A result of 0 or
// more from Press is used as the index of a stop, whose colour then becomes the current one.
void CDlgGradient::PressStopBar(int x, int y, bool showMenu)
{
    const int width = m_ui->LabelMultiColor->width();
    const int hit = m_definition.Press(x, width, CurrentColor());
    if (hit >= 0) {
        const QColor color = m_definition.stops[hit].color;
        // Must come before the slider moves: its handler joins the button's colour with the new
        // alpha and would otherwise work from the previous colour.
        ShowPickedColor(color);
        m_ui->horizontalSlider->setValue(SliderValue(color));
    }
    if (showMenu) {
        // Turning x into a position and back opens the menu at the point where a stop of that
        // position is drawn.
        const int limitedX = GradientDefinition::BarX(GradientDefinition::BarPosition(x, width), width);
        m_colorMenu->exec(m_ui->LabelMultiColor->mapToGlobal(QPoint(limitedX, y)));
    }
}

void CDlgGradient::UpdateStopBar()
{
    const int width = m_ui->LabelMultiColor->width();
    // The bar leaves 20 pixels free on each side, as the triangles reach 8 pixels to either side
    // of their tips. A label 300 wide gets a bar of 260.
    const QImage bar = GradientDefinition::MakeGradientImage(m_definition.stops, width - 40, BarHeight,
                                                             GradientDefinition::LeftToRight, m_definition.focus);
    QImage image(width, 70, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(20, 0, bar);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    for (const GradientStop &stop : m_definition.stops) {
        const int x = GradientDefinition::BarX(stop.position, width);
        QPainterPath triangle;
        // The tip touches the lower edge of the bar at 40 and the base lies at 58, within the
        // image's height of 70.
        triangle.moveTo(x, BarHeight);
        triangle.lineTo(x - 8, 58);
        triangle.lineTo(x + 8, 58);
        triangle.closeSubpath();
        painter.setBrush(stop.selected ? Qt::black : Qt::white);
        painter.drawPath(triangle);
    }
    painter.end();
    m_ui->LabelMultiColor->setPixmap(QPixmap::fromImage(image));
}

void CDlgGradient::UpdatePreview()
{
    const QSize size = m_ui->LabelPeView->size();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(0, 0, GradientDefinition::MakeGradientImage(m_definition.stops, size.width(), size.height(),
                                                                  m_definition.direction, m_definition.focus));
    if (m_definition.direction == GradientDefinition::Radial) {
        painter.setPen(Qt::blue);
        painter.setRenderHint(QPainter::Antialiasing);
        // The focus is kept in this label's pixels, as PreviewEvent stores it, so it needs no
        // conversion here. The radius matches the distance at which it can be grabbed.
        painter.drawEllipse(QPointF(m_definition.focus), FocusReach, FocusReach);
    }
    painter.end();
    m_ui->LabelPeView->setPixmap(QPixmap::fromImage(image));
}

void CDlgGradient::LoadTemplates()
{
    m_ui->comboBoxHis->setIconSize(QSize(200, 50));
    // The items must keep the order of Templates(), because OncurrentHistoryIndexChanged uses the
    // row as an index into it.
    for (const GradientStops &stops : GradientDefinition::Templates()) {
        const QImage icon = GradientDefinition::MakeGradientImage(stops, 200, 50, GradientDefinition::LeftToRight,
                                                                  m_definition.focus);
        m_ui->comboBoxHis->addItem(QIcon(QPixmap::fromImage(icon)), QString());
    }
}

// Acts on the event but does not swallow it: the base class decides whether it goes on to the
// label.
bool CDlgGradient::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->LabelMultiColor)
        StopBarEvent(event);
    else if (watched == m_ui->LabelPeView)
        PreviewEvent(event);
    return QDialog::eventFilter(watched, event);
}

void CDlgGradient::StopBarEvent(QEvent *event)
{
    QWidget *bar = m_ui->LabelMultiColor;
    const int width = bar->width();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = LocalPosition(bar, event);
        if (mouse->button() == Qt::LeftButton)
            PressStopBar(at.x(), at.y(), false);
        else if (mouse->button() == Qt::RightButton)
            m_definition.RemoveAt(at.x(), width);
        UpdateStopBar();
        UpdatePreview();
        break;
    }
    // Qt sends this in place of the second press, so the first click has already gone through the
    // case above.
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            const QPoint at = LocalPosition(bar, event);
            PressStopBar(at.x(), at.y(), true);
        }
        break;
    case QEvent::MouseMove:
        // A move has to be tested with buttons(), the buttons held down; button() names none for
        // it.
        if (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)
            m_definition.DragSelected(LocalPosition(bar, event).x(), width);
        UpdateStopBar();
        UpdatePreview();
        break;
    default:
        break;
    }
}

void CDlgGradient::PreviewEvent(QEvent *event)
{
    // Less than 8 pixels away on both axes, so the area is a square: with the focus at (100, 60),
    // (107, 53) counts and (108, 60) does not.
    const auto nearFocus = [this](const QPoint &at) {
        return qAbs(at.x() - m_definition.focus.x()) < FocusReach && qAbs(at.y() - m_definition.focus.y()) < FocusReach;
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A drag has to begin near the focus. Otherwise the flag stays off, and moving across the
        // focus with the button held does not catch it.
        if (nearFocus(LocalPosition(m_ui->LabelPeView, event)))
            m_draggingFocus = true;
        break;
    case QEvent::MouseMove: {
        const QPoint at = LocalPosition(m_ui->LabelPeView, event);
        setCursor(nearFocus(at) ? Qt::ClosedHandCursor : Qt::ArrowCursor);
        if ((static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton) && m_draggingFocus)
            m_definition.focus = at;
        UpdateStopBar();
        UpdatePreview();
        break;
    }
    case QEvent::MouseButtonRelease:
        // The release of any button ends the drag, wherever the mouse is by then.
        m_draggingFocus = false;
        setCursor(Qt::ArrowCursor);
        break;
    default:
        break;
    }
}
