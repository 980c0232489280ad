#pragma once

#include <QMainWindow>

namespace Ui {
class InitWindow;
}

// The splash shown while the main window builds itself.
class InitWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit InitWindow(QWidget *parent = nullptr);
    ~InitWindow() override;

    int progress() const;

public slots:
    void updateProgress(int value);

private:
    Ui::InitWindow *ui;
};
