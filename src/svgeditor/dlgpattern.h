#pragma once

#include <QColor>
#include <QDialog>

#include <memory>
#include <string>

class CMenuColor;

namespace Ui {
class UIPattern;
}

// The hatch pattern fill dialog: twelve patterns, a colour for the marks and
// one for the tile, and a preview. Accepted, it gives the pattern's SVG text.
class CDlgPattern : public QDialog
{
    Q_OBJECT

public:
    CDlgPattern();
    ~CDlgPattern() override;

    std::wstring GetPatternText() const;

    int PatternIndex() const { return m_patternIndex; }
    CMenuColor *ForeColorMenu() const { return m_foreMenu; }
    CMenuColor *BackColorMenu() const { return m_backMenu; }

public slots:
    void OnMenuForeColor(QColor clr);
    void OnMenuBackColor(QColor clr);
    void OnForeColor();
    void OnBackColor();
    void OnOK();
    void OnCancel();
    void Button1();
    void Button2();
    void Button3();
    void Button4();
    void Button5();
    void Button6();
    void Button7();
    void Button8();
    void Button9();
    void Button10();
    void Button11();
    void Button12();

private:
    void LoadIcons();
    void SelectPattern(int index);
    void UpdatePreview();

    std::unique_ptr<Ui::UIPattern> m_ui;
    CMenuColor *m_foreMenu;
    CMenuColor *m_backMenu;
    int m_patternIndex = 0;
    QColor m_foreColor = Qt::black;
    QColor m_backColor = Qt::white;
};
