/*
 * Lets the user pick one of twelve tiles and two colours, and keeps a recoloured preview in step
 * with the choice. The button and menu slots write the pattern index or a colour into members and
 * then redraw the preview. Preview and returned text are both built from these three members, so
 * neither depends on what the widgets show. PatternDefinition makes the text on demand.
 */
#include "dlgpattern.h"

#include "menucolor.h"
#include "patterndefinition.h"
#include "ui_dlgpattern.h"

#include <QPainter>

namespace {

constexpr int SwatchSize = 32;
constexpr int PreviewSize = 200;

void ShowSwatch(QPushButton *button, const QColor &color)
{
    QPixmap pixmap(SwatchSize, SwatchSize);
    pixmap.fill(color);
    button->setIcon(QIcon(pixmap));
    button->setIconSize(QSize(SwatchSize, SwatchSize));
}

// Loaded on the first call and shared by later ones, so the resource is decoded once. Tiles lie
// below one another: tile i starts at row i * TileSize.
const QImage &PatternSheet()
{
    static const QImage sheet(QStringLiteral(":/images/pattern.png"));
    return sheet;
}

// Blocks until the menu closes; the colour arrives through the menu's colorSelected signal, not as
// a result here. The button's lower left corner is mapped to the screen because exec expects
// global coordinates.
void RunMenuBelow(CMenuColor *menu, QWidget *button)
{
    menu->exec(button->mapToGlobal(QPoint(0, button->height())));
}

} // namespace

CDlgPattern::CDlgPattern()
    : m_ui(std::make_unique<Ui::UIPattern>())
{
    m_ui->setupUi(this);
    // Both menus have the dialog as parent, so Qt deletes them and the destructor need not.
    m_foreMenu = new CMenuColor(0, this);
    connect(m_foreMenu, &CMenuColor::colorSelected, this, &CDlgPattern::OnMenuForeColor);
    m_backMenu = new CMenuColor(0, this);
    connect(m_backMenu, &CMenuColor::colorSelected, this, &CDlgPattern::OnMenuBackColor);

    connect(m_ui->pushButtonForeColor, &QPushButton::clicked, this, &CDlgPattern::OnForeColor);
    connect(m_ui->pushButtonBackColor, &QPushButton::clicked, this, &CDlgPattern::OnBackColor);
    connect(m_ui->pushButtonOK, &QPushButton::clicked, this, &CDlgPattern::OnOK);
    connect(m_ui->pushButtonCancel, &QPushButton::clicked, this, &CDlgPattern::OnCancel);
    const std::pair<QPushButton *, void (CDlgPattern::*)()> buttons[] = {
        {m_ui->pushButton1, &CDlgPattern::Button1},   {m_ui->pushButton2, &CDlgPattern::Button2},
        {m_ui->pushButton3, &CDlgPattern::Button3},   {m_ui->pushButton4, &CDlgPattern::Button4},
        {m_ui->pushButton5, &CDlgPattern::Button5},   {m_ui->pushButton6, &CDlgPattern::Button6},
        {m_ui->pushButton7, &CDlgPattern::Button7},   {m_ui->pushButton8, &CDlgPattern::Button8},
        {m_ui->pushButton9, &CDlgPattern::Button9},   {m_ui->pushButton10, &CDlgPattern::Button10},
        {m_ui->pushButton11, &CDlgPattern::Button11}, {m_ui->pushButton12, &CDlgPattern::Button12},
    };
    for (const auto &[button, slot] : buttons)
        connect(button, &QPushButton::clicked, this, slot);

    LoadIcons();
    UpdatePreview();
}

// Defined here because unique_ptr needs the complete Ui::UIPattern to delete it, and the header
// only declares that class.
CDlgPattern::~CDlgPattern() = default;

std::wstring CDlgPattern::GetPatternText() const
{
    return PatternDefinition::PatternText(m_patternIndex, m_foreColor, m_backColor);
}

void CDlgPattern::OnMenuForeColor(QColor clr)
{
    ShowSwatch(m_ui->pushButtonForeColor, clr);
    m_foreColor = clr;
    // Has to follow the assignment, as the preview reads m_foreColor and not the argument.
    UpdatePreview();
}

void CDlgPattern::OnMenuBackColor(QColor clr)
{
    ShowSwatch(m_ui->pushButtonBackColor, clr);
    m_backColor = clr;
    UpdatePreview();
}

void CDlgPattern::OnForeColor()
{
    RunMenuBelow(m_foreMenu, m_ui->pushButtonForeColor);
}

void CDlgPattern::OnBackColor()
{
    RunMenuBelow(m_backMenu, m_ui->pushButtonBackColor);
}

void CDlgPattern::OnOK()
{
    accept();
}

void CDlgPattern::OnCancel()
{
    reject();
}

// Buttons count from 1 and patterns from 0, so Button1 picks the top tile of the sheet and
// Button12 the one at index 11.
void CDlgPattern::Button1() { SelectPattern(0); }
void CDlgPattern::Button2() { SelectPattern(1); }
void CDlgPattern::Button3() { SelectPattern(2); }
void CDlgPattern::Button4() { SelectPattern(3); }
void CDlgPattern::Button5() { SelectPattern(4); }
void CDlgPattern::Button6() { SelectPattern(5); }
void CDlgPattern::Button7() { SelectPattern(6); }
void CDlgPattern::Button8() { SelectPattern(7); }
void CDlgPattern::Button9() { SelectPattern(8); }
void CDlgPattern::Button10() { SelectPattern(9); }
void CDlgPattern::Button11() { SelectPattern(10); }
void CDlgPattern::Button12() { SelectPattern(11); }

void CDlgPattern::SelectPattern(int index)
{
    m_patternIndex = index;
    UpdatePreview();
}

void CDlgPattern::LoadIcons()
{
    QPushButton *const buttons[] = {m_ui->pushButton1, m_ui->pushButton2,  m_ui->pushButton3,
                                    m_ui->pushButton4, m_ui->pushButton5,  m_ui->pushButton6,
                                    m_ui->pushButton7, m_ui->pushButton8,  m_ui->pushButton9,
                                    m_ui->pushButton10, m_ui->pushButton11, m_ui->pushButton12};
    const int tile = PatternDefinition::TileSize;
    // The array above holds twelve buttons, so a larger PatternCount needs more entries there or
    // the loop runs past its end.
    for (int i = 0; i < PatternDefinition::PatternCount; ++i) {
        buttons[i]->setIcon(QIcon(QPixmap::fromImage(PatternSheet().copy(0, tile * i, tile, tile))));
        buttons[i]->setIconSize(QSize(tile, tile));
    }
    // These colours must match the initial m_foreColor and m_backColor, or swatches and preview
    // would disagree until a colour is picked.
    ShowSwatch(m_ui->pushButtonForeColor, Qt::black);
    ShowSwatch(m_ui->pushButtonBackColor, Qt::white);
}

void CDlgPattern::UpdatePreview()
{
    const QImage tile = PatternDefinition::RecolouredTile(PatternSheet(), m_patternIndex, m_foreColor, m_backColor);
    QImage preview(PreviewSize, PreviewSize, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, which would show through wherever the tile is
    // translucent.
    preview.fill(Qt::transparent);
    QPainter painter(&preview);
    // Stretches the single tile over the whole square instead of repeating it.
    painter.drawImage(QRect(0, 0, PreviewSize, PreviewSize), tile);
    painter.end();
    m_ui->pushButtonPreview->setIconSize(QSize(PreviewSize, PreviewSize));
    m_ui->pushButtonPreview->setIcon(QIcon(QPixmap::fromImage(preview)));
}
