/*
 * Fills the about dialog from its form, the application's version and a licence file, and redoes
 * the captions when the language changes.
 */
#include "frmabout.h"
#include "ui_frmabout.h"

#include "appdirs.h"

#include <QCoreApplication>
#include <QFile>

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::frmAbout)
{
    ui->setupUi(this);
    showVersion();
    ui->txtLicense->setPlainText(readLicense(AppDirs::applicationDir() + QStringLiteral("/LICENSE")));
}

frmAbout::~frmAbout()
{
    delete ui;
}

QString frmAbout::readLicense(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void frmAbout::retranslate()
{
    // Has to come before showVersion(): it brings back the placeholder that arg() used up, so that
    // the version can be written in again.
    ui->retranslateUi(this);
    showVersion();
}

void frmAbout::showVersion()
{
    ui->lblAbout->setText(ui->lblAbout->text().arg(QCoreApplication::applicationVersion()));
}

void frmAbout::on_cmdOk_clicked()
{
    hide();
}
