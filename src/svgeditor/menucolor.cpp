/*
 * Offers colours in a drop-down menu: a transparent entry, a grid of palette swatches and a dialog
 * for other colours. The first two keep their colour in the action's data, so OnColorSelected
 * serves them all by reading it from the sender. Menu type 1 adds gradient and pattern fills,
 * whose texts leave through signals of their own. The menu hides before a dialog opens, and a
 * cancelled dialog emits nothing.
 */
#include "menucolor.h"

#include "colorpalette.h"
#include "dlggradient.h"
#include "dlgpattern.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QPixmap>
#include <QToolButton>
#include <QWidgetAction>

namespace {

constexpr int SwatchSize = 20;

QIcon Swatch(const QColor &colour)
{
    QPixmap pixmap(SwatchSize, SwatchSize);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

CMenuColor::CMenuColor(int menuType, QWidget *parent)
    : QMenu(parent),
      m_colorAction(new QWidgetAction(this)),
      m_colorGrid(new QWidget(this)),
      m_gridLayout(new QGridLayout(m_colorGrid))
{
    QAction *transparent = addAction(QString());
    // The action has no text of its own, so Qt shows the icon text in its place.
    transparent->setIconText(tr("transparent"));
    // This colour has alpha 0, the value by which CMainFrame::OnFillColor and OnStrokeColor tell
    // that nothing is to be painted.
    transparent->setData(QColor(Qt::transparent));
    connect(transparent, &QAction::triggered, this, &CMenuColor::OnColorSelected);
    addSeparator();
    addColorGrid();
    addSeparator();
    connect(addAction(tr("更多颜色")), &QAction::triggered, this, &CMenuColor::OnMoreColor);
    if (menuType == 1) {
        addSeparator();
        connect(addAction(tr("渐变色填充")), &QAction::triggered, this, &CMenuColor::OnRadient);
        addSeparator();
        connect(addAction(tr("网纹填充")), &QAction::triggered, this, &CMenuColor::OnPattern);
    }
}

void CMenuColor::addColorGrid()
{
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_gridLayout->setSpacing(2);
    for (int i = 0; i < int(g_colorPalette.size()); ++i) {
        auto *button = new QToolButton(m_colorGrid);
        button->setFixedSize(SwatchSize, SwatchSize);
        // The button is the action's parent, so both go together with the grid.
        auto *action = new QAction(Swatch(g_colorPalette[i]), QString(), button);
        action->setData(g_colorPalette[i]);
        button->setDefaultAction(action);
        connect(action, &QAction::triggered, this, &CMenuColor::OnColorSelected);
        // Fills the grid row by row: if there were 8 columns, swatch 10 would land in row 1,
        // column 2, both counted from 0.
        m_gridLayout->addWidget(button, i / ColorPaletteColumns, i % ColorPaletteColumns);
    }
    m_colorAction->setDefaultWidget(m_colorGrid);
    addAction(m_colorAction);
}

void CMenuColor::OnColorSelected()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        emit colorSelected(action->data().value<QColor>());
    // The swatches sit in a widget inside the menu, and a click on one does not close the menu as
    // a plain entry would.
    setVisible(false);
}

void CMenuColor::OnTransprent(QAction *)
{
    setVisible(false);
}

void CMenuColor::OnMoreColor()
{
    setVisible(false);
    QColorDialog dialog;
    if (dialog.exec() == QDialog::Accepted)
        emit colorSelected(dialog.currentColor());
}

void CMenuColor::OnRadient()
{
    setVisible(false);
    CDlgGradient dialog;
    if (dialog.exec() == QDialog::Accepted)
        emit colorSelectedRadient(dialog.GetGradientText());
}

void CMenuColor::OnPattern()
{
    setVisible(false);
    CDlgPattern dialog;
    if (dialog.exec() == QDialog::Accepted)
        emit colorSelectedPattern(dialog.GetPatternText());
}
