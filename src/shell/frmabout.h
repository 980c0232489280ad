#pragma once

#include <QDialog>

namespace Ui {
class frmAbout;
}

// The about box: the program's name and version, its licence note and the
// licence text from the file "LICENSE" beside the executable, read once.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);
    ~frmAbout() override;

    // The file's text as UTF-8; empty when it cannot be read.
    static QString readLicense(const QString &path);

    // New captions in the current language; the licence text stays.
    void retranslate();

private slots:
    void on_cmdOk_clicked();

private:
    void showVersion();

    Ui::frmAbout *ui;
};
