/*
 * Provides the value editors that sit in the property table's cells. The base editor holds the
 * committed value in m_value and compares the line edit's text with it, or with the text last
 * shown, to decide whether something changed. Edits go out as textChanged with the row number,
 * while SetText only refreshes the display. The colour editor adds a swatch button with a popup
 * menu, and the slider editor keeps a slider and a number in step. Focus entering a line edit also
 * makes its cell the table's current one.
 */
#include "propertyitems.h"

#include "menucolor.h"
#include "svgdictionary.h"

#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

#include <algorithm>

namespace {

const QString kFramedEditor = QStringLiteral("border:1 solid #CCCCCC;");

std::wstring Wide(const QString &text)
{
    return text.toStdWString();
}

QColor ColorOf(const QString &text)
{
    const uint32_t packed = CSVGDictionary::ParseColor(Wide(text));
    // Red sits in the lowest byte and alpha in the highest, so 0xFF0000FF is opaque red.
    return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF, (packed >> 24) & 0xFF);
}

// No colour at all: empty or "none".
bool IsNoColor(const QString &text)
{
    return CSVGDictionary::GetColorType(Wide(text)) == 0;
}

} // namespace

void CLineEditEX::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit DBClick();
}

void CLineEditEX::focusInEvent(QFocusEvent *event)
{
    // The base class runs first, so the line edit has handled its focus before a listener moves
    // the current cell.
    QLineEdit::focusInEvent(event);
    emit focusIn();
}

CTextItem::CTextItem(const QString &text, int row, int column, QWidget *parent)
    : QWidget(parent),
      m_editor(new CLineEditEX(text, this)),
      m_text(text),
      m_value(text),
      m_row(row),
      m_column(column),
      m_table(parent)
{
    m_editor->setStyleSheet(QStringLiteral("border:0 solid #CCCCCC;"));
    // OneditingFinished is virtual, so this one connection also reaches the overrides of the
    // colour and slider editors.
    connect(m_editor, &QLineEdit::editingFinished, this, &CTextItem::OneditingFinished);
    connect(m_editor, &CLineEditEX::focusIn, this, &CTextItem::OnFocusIn);
}

void CTextItem::SetText(const QString &text)
{
    m_text = text;
    m_value = text;
    m_editor->setText(text);
}

void CTextItem::BeginEdit()
{
    m_editor->setFocus(Qt::OtherFocusReason);
    m_editor->selectAll();
}

void CTextItem::OneditingFinished()
{
    m_text = m_editor->text();
    // Return and the later loss of focus both end up here; commit has updated m_value by then, so
    // the second call reports nothing.
    if (m_text != m_value)
        commit(m_text);
}

void CTextItem::commit(const QString &value)
{
    m_value = value;
    emit textChanged(m_row, value);
}

void CTextItem::OnFocusIn()
{
    if (auto *table = qobject_cast<QTableWidget *>(m_table))
        table->setCurrentCell(m_row, m_column);
}

void CTextItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_editor->setGeometry(rect());
}

CColorItem::CColorItem(const QString &text, int row, int column, QWidget *parent)
    : CTextItem(text, row, column, parent), m_button(new QPushButton(this)), m_color(ColorOf(text))
{
    m_editor->setStyleSheet(kFramedEditor);
    connect(m_button, &QPushButton::clicked, this, &CColorItem::OnButtonClick);
    updateButtonAndText();
}

void CColorItem::SetText(const QString &text)
{
    m_value = text;
    m_color = ColorOf(text);
    updateButtonAndText();
}

void CColorItem::updateButtonAndText()
{
    const QSize size = m_button->size();
    // A button squeezed to nothing has no room for a swatch; resizeEvent draws it again once there
    // is a size.
    if (!size.isEmpty()) {
        QPixmap swatch(size);
        swatch.fill(m_color);
        m_button->setIcon(QIcon(swatch));
        m_button->setIconSize(size);
    }
    // "none" shown as a colour would be taken for that colour at the next
    // focus change.
    m_editor->setText(IsNoColor(m_value) ? m_value
                                         : QString::fromStdWString(CSVGDictionary::ColorToString(m_color)));
}

void CColorItem::OnButtonClick()
{
    // exec returns only after the popup closes, so the menu can live on the stack and its signal
    // arrives while it still exists.
    CMenuColor menu(0, nullptr);
    connect(&menu, &CMenuColor::colorSelected, this, &CColorItem::OncolorSelected);
    menu.exec(m_button->mapToGlobal(m_button->rect().bottomLeft()));
}

void CColorItem::OncolorSelected(QColor clr)
{
    m_color = clr;
    // Full transparency stands for no colour and is stored as "none", both from the menu and from
    // typed text.
    m_value = clr.alpha() == 0 ? QStringLiteral("none")
                               : QString::fromStdWString(CSVGDictionary::ColorToString(clr));
    updateButtonAndText();
    emit textChanged(m_row, m_value);
}

void CColorItem::OneditingFinished()
{
    const QString typed = m_editor->text();
    if (typed == m_value)
        return;
    // Clearing the field counts as "none" too; it takes the transparent route, so the editor ends
    // up showing "none".
    if (IsNoColor(typed)) {
        OncolorSelected(Qt::transparent);
        return;
    }
    OncolorSelected(CSVGDictionary::RgbToQColor(CSVGDictionary::ParseColor(Wide(typed))));
}

void CColorItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    // The button is a square at the right end: a 200 x 30 cell gets an editor 166 wide and a 26 x
    // 26 button at x = 172.
    m_editor->setGeometry(2, 2, w - h - 4, h - 4);
    m_button->setGeometry(w - h + 2, 2, h - 4, h - 4);
    updateButtonAndText();
}

CSliderItem::CSliderItem(const QString &text, int offset, int range, int row, int column,
                         QWidget *parent)
    : CTextItem(text, row, column, parent),
      m_slider(new QSlider(Qt::Horizontal, this)),
      m_offset(offset),
      m_range(range)
{
    m_slider->setRange(0, 100);
    m_editor->setStyleSheet(kFramedEditor);
    connect(m_slider, &QSlider::valueChanged, this, &CSliderItem::OnSlidervalueChanged);
    connect(m_slider, &QSlider::sliderReleased, this, &CSliderItem::OnsliderReleased);
    // A virtual call inside a constructor runs this class's own SetText, which needs the slider,
    // offset and range set up above.
    SetText(text);
}

void CSliderItem::SetText(const QString &text)
{
    m_value = text;
    setSliderFrom(text);
    // The slider moved first, so the editor ends up with the value itself.
    m_text = QString::number(text.toDouble(), 'f', 2);
    m_editor->setText(m_text);
}

void CSliderItem::setSliderFrom(const QString &text)
{
    // The slider has whole steps from 0 to 100. With offset 0 and range 20, a value of 2.5 gives
    // 12.5, cut to 12, and the slider's signal writes 2.40 into the editor until SetText puts 2.50
    // back.
    m_slider->setValue(int((text.toDouble() - m_offset) / m_range * 100));
}

void CSliderItem::OnSlidervalueChanged(int value)
{
    // Dragging changes the shown number only; m_text keeps the old one, so the release can tell
    // that there is something to commit.
    m_editor->setText(QString::number(double(value) * m_range / 100 + m_offset, 'f', 2));
}

void CSliderItem::OneditingFinished()
{
    // Only what the user changed is committed: the editor shows the value
    // rounded, and a value beyond the slider would be cut to it.
    const QString shown = m_editor->text();
    if (shown == m_text)
        return;
    m_text = shown;
    const double x = std::max(std::min(shown.toDouble(), double(m_range)), double(m_offset));
    // The 'g' format drops trailing zeros, so a shown 0.50 is committed as 0.5.
    commit(QString::number(x, 'g', 6));
}

void CSliderItem::OnsliderReleased()
{
    OneditingFinished();
}

void CSliderItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int half = width() / 2;
    m_editor->setGeometry(2, 2, half - 2, height() - 4);
    m_slider->setGeometry(half, 2, half, height() - 4);
}

void CChooseItem::OnButtonClick()
{
    emit ButtonClick(m_row);
}

void CComboxItem::OnEndFocus(const QString &str)
{
    // Choosing the current entry again is not reported.
    if (str == m_value)
        return;
    m_value = str;
    emit textChanged(m_row, str);
}
