/*
 * Shows progress in a frameless window; the bar itself holds the value, so progress() reads back
 * what updateProgress() set, and a value outside the bar's range is ignored.
 */
#include "initwindow.h"

#include "ui_initwindow.h"

#include <QCoreApplication>

InitWindow::InitWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::InitWindow)
{
    ui->setupUi(this);
    // Changing the flags hides a shown window, so this comes before any show().
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

InitWindow::~InitWindow()
{
    delete ui;
}

int InitWindow::progress() const
{
    return ui->progressBar->value();
}

void InitWindow::updateProgress(int value)
{
    // Let the splash paint itself between the construction steps.
    QCoreApplication::processEvents();
    ui->progressBar->setValue(value);
}
