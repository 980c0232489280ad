#pragma once

#include "gradientdefinition.h"

#include <QDialog>

#include <memory>
#include <string>

class CMenuColor;

namespace Ui {
class Gradient;
}

// The gradient fill dialog: stops on a bar, the selected stop's colour and
// opacity, five directions with a movable radial focus, ready templates and
// a live preview. Accepted, it gives the gradient's SVG text.
class CDlgGradient : public QDialog
{
    Q_OBJECT

public:
    CDlgGradient();
    ~CDlgGradient() override;

    std::wstring GetGradientText() const;

    // For tests and the colour menu's callers: what is being edited.
    const GradientDefinition &Definition() const { return m_definition; }
    CMenuColor *ColorMenu() const { return m_colorMenu; }

public slots:
    void OnColorMenu();
    void OnColor(QColor clr);
    void OnSlidervalueChanged(int value);
    void OncurrentHistoryIndexChanged(int index);
    void OnHeadToTail();
    void OnButton1();
    void OnButton2();
    void OnButton3();
    void OnButton4();
    void OnButton5();
    void OnOk();
    void OnCancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetColor(const QColor &color);
    QColor CurrentColor() const;
    void ShowPickedColor(const QColor &color);
    void SetDirection(int direction);
    void UpdateStopBar();
    void UpdatePreview();
    void PressStopBar(int x, int y, bool showMenu);
    void LoadTemplates();
    void StopBarEvent(QEvent *event);
    void PreviewEvent(QEvent *event);

    std::unique_ptr<Ui::Gradient> m_ui;
    CMenuColor *m_colorMenu;
    GradientDefinition m_definition;
    bool m_draggingFocus = false;
};
