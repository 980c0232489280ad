#pragma once

#include <QColor>
#include <QLineEdit>
#include <QWidget>

class QPushButton;
class QSlider;

// The line edit of the property rows: tells when it gets the focus and when
// it is double-clicked.
class CLineEditEX : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void DBClick();
    void focusIn();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};

// The value editor of a property row: plain text, committed when the editor
// loses the focus or Return is pressed, and only when it changed.
class CTextItem : public QWidget
{
    Q_OBJECT

public:
    CTextItem(const QString &text, int row, int column, QWidget *parent);

    CLineEditEX *editor() const { return m_editor; }
    QString value() const { return m_value; }

    // Sets the row's value from outside; nothing is reported.
    virtual void SetText(const QString &text);
    virtual void BeginEdit();

signals:
    void textChanged(int nrow, const QString &str);

public slots:
    virtual void OneditingFinished();
    void OnFocusIn();

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The value as committed, reported to the table.
    void commit(const QString &value);

    CLineEditEX *m_editor;
    QString m_text;
    QString m_value;
    int m_row;
    int m_column;
    QWidget *m_table;
};

// A colour row: the colour as #RRGGBB text and a button that opens the
// colour menu. "none" and an empty value stay as they are.
class CColorItem : public CTextItem
{
    Q_OBJECT

public:
    CColorItem(const QString &text, int row, int column, QWidget *parent);

    QPushButton *button() const { return m_button; }
    QColor color() const { return m_color; }
    void SetText(const QString &text) override;

public slots:
    void OnButtonClick();
    void OncolorSelected(QColor clr);
    void OneditingFinished() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateButtonAndText();

    QPushButton *m_button;
    QColor m_color;
};

// A number row with a slider over offset .. offset + range; typed numbers
// are held within that span.
class CSliderItem : public CTextItem
{
    Q_OBJECT

public:
    CSliderItem(const QString &text, int offset, int range, int row, int column, QWidget *parent);

    QSlider *slider() const { return m_slider; }
    void SetText(const QString &text) override;

public slots:
    void OnSlidervalueChanged(int value);
    void OneditingFinished() override;
    void OnsliderReleased();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setSliderFrom(const QString &text);

    QSlider *m_slider;
    int m_offset;
    int m_range;
};

// A row with a button whose click is reported with the row.
class CChooseItem : public CTextItem
{
    Q_OBJECT

public:
    using CTextItem::CTextItem;

signals:
    void ButtonClick(int nrow);

public slots:
    void OnButtonClick();
};

// A row whose value comes from a list; a new choice is reported with the row.
class CComboxItem : public CTextItem
{
    Q_OBJECT

public:
    using CTextItem::CTextItem;

signals:
    void textChanged(int nrow, const QString &str);

public slots:
    void OnEndFocus(const QString &str);
};
