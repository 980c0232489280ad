/*
 * Holds back keys from a fixed list of values and turns typed text into a list entry when editing
 * ends. Press and release share one filter, and a refused key is ignored, so Qt offers it to the
 * parent widget.
 */
#include "comboboxkey.h"

#include "highlightpalette.h"

#include <QKeyEvent>
#include <QListView>

namespace {
constexpr int kTypedValueMark = 1;
}

ComboBoxKey::ComboBoxKey(QWidget *parent)
    : QComboBox(parent)
{
    applyHighlightPalette(this);
    setView(new QListView(this));
}

bool ComboBoxKey::passesKey(const QKeyEvent *event) const
{
    if (isEditable())
        return true;
    const int key = event->key();
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_ScrollLock;
}

void ComboBoxKey::keyPressEvent(QKeyEvent *event)
{
    if (passesKey(event))
        QComboBox::keyPressEvent(event);
    else
        event->ignore();
}

void ComboBoxKey::keyReleaseEvent(QKeyEvent *event)
{
    if (passesKey(event))
        QComboBox::keyReleaseEvent(event);
    else
        event->ignore();
}

void ComboBoxKey::keepTypedValue()
{
    // Removing items can rewrite the edit line, so read it first.
    const QString typed = currentText();
    const int last = count() - 1;
    // The mark sits on the typed value, with its separator just before it. With four presets they
    // are at 5 and 4; removing 5 first keeps index 4 valid.
    if (last >= 0 && itemData(last).toInt() == kTypedValueMark) {
        removeItem(last);
        removeItem(last - 1);
    }
    insertSeparator(count());
    addItem(typed, kTypedValueMark);
    setCurrentIndex(count() - 1);
}

void ComboBoxKey::setEditable(bool editable)
{
    // Runs before the base call, which drops the edit line holding the typed text.
    if (!editable && isEditable() && currentText() != itemText(currentIndex()))
        keepTypedValue();
    QComboBox::setEditable(editable);
}
