#pragma once

#include <QComboBox>

// The console's command line: an editable box that keeps the commands typed
// so far, newest first, and forgets the oldest when it is full.
class ComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget *parent = nullptr);

    void storeText();

signals:
    void returnPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void dropOldestWhenFull();
};
