#pragma once

#include <QColor>
#include <QMenu>
#include <QToolButton>

#include <string>

// A popup of plain entries, each carrying its index as data.
class CMenuCombox : public QMenu
{
    Q_OBJECT

public:
    using QMenu::QMenu;

signals:
    void OnSelect(int nIndex);

public slots:
    void OnSelected();
};

// A tool button for the text, line or fill colour: its picture carries a bar
// of the current colour and it passes on the fills its colour menu offers.
class CToolButtonColorMenu : public QToolButton
{
    Q_OBJECT

public:
    enum Kind { TextColor = 0, LineColor = 1, FillColor = 2 };

    CToolButtonColorMenu(int kind, QWidget *parent);

    QColor color() const { return m_color; }
    // The button's picture: the kind's image with the colour bar.
    static QIcon MakeIcon(int kind, const QColor &color);

signals:
    void ColorSelected(QColor clr);
    void colorSelectedRadient(std::wstring str);
    void colorSelectedPattern(std::wstring str);
    void colorSelectedPicture(std::wstring str);

public slots:
    void OnColorSelect(QColor clr);
    void OncolorSelectedRadient(std::wstring str);
    void OncolorSelectedPattern(std::wstring str);
    void OncolorSelectedPicture(std::wstring str);

private:
    int m_kind;
    QColor m_color = Qt::black;
};

// A tool button for the line width (kind 0) or line type: its picture is the
// band of the chosen entry from a strip of 100 x 20 samples.
class CToolButtonComboxMenu : public QToolButton
{
    Q_OBJECT

public:
    CToolButtonComboxMenu(int kind, QWidget *parent);

    int index() const { return m_index; }
    static QIcon MakeIcon(int kind, int index);

signals:
    void OnSelected(int nIndex);

public slots:
    void Select(int nIndex);

private:
    int m_index = 0;
    int m_kind;
};
