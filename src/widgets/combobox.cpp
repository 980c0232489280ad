/*
 * Keeps a bounded history of entered lines, newest first, and reports Enter through returnPressed.
 */
#include "combobox.h"

#include <QKeyEvent>

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

void ComboBox::dropOldestWhenFull()
{
    // New lines go in at index 0, so the last item is the oldest.
    if (count() >= maxCount())
        removeItem(count() - 1);
}

void ComboBox::storeText()
{
    dropOldestWhenFull();
    insertItem(0, currentText());
    setCurrentIndex(-1);
}

void ComboBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Room for the line the standard handling is about to add.
    if (key == Qt::Key_Return)
        dropOldestWhenFull();
    QComboBox::keyPressEvent(event);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit returnPressed();
        // Comes after the signal, so directly connected slots can still read the entered text.
        setCurrentIndex(-1);
    }
}
