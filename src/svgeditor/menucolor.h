#pragma once

#include <QColor>
#include <QMenu>

#include <string>

class QGridLayout;
class QWidgetAction;

// The colour popup: "transparent", a grid of the 48 palette colours and the
// system colour dialog; menu type 1 also offers the gradient and pattern
// fills. The choice comes back by signal; a fill comes as SVG definition text.
class CMenuColor : public QMenu
{
    Q_OBJECT

public:
    CMenuColor(int menuType, QWidget *parent);

    // The palette buttons, row by row.
    QGridLayout *colorGrid() const { return m_gridLayout; }

signals:
    void colorSelected(QColor clr);
    void colorSelectedRadient(std::wstring str);
    void colorSelectedPattern(std::wstring str);
    void colorSelectedPicture(std::wstring str);

public slots:
    void OnColorSelected();
    void OnTransprent(QAction *pAction);
    void OnMoreColor();
    void OnRadient();
    void OnPattern();

private:
    void addColorGrid();

    QWidgetAction *m_colorAction;
    QWidget *m_colorGrid;
    QGridLayout *m_gridLayout;
};
