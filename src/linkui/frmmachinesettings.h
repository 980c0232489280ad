#pragma once

#include <QDialog>
#include <QMap>

namespace Ui {
class frmMachineSettings;
}

// The GRBL "$" settings of the connected machine in a table with an
// explanation per setting. Read asks for "$$"; while the dialog is open the
// reply parsers hand every setting line to parseReply; Write sends the rows
// whose numbers changed and then reads the table back from the machine.
class frmMachineSettings : public QDialog
{
    Q_OBJECT

public:
    explicit frmMachineSettings(QWidget *parent = nullptr);
    ~frmMachineSettings() override;

    void parseReply(const QString &line);
    void setDialogOpen(bool open) { m_dialogOpen = open; }
    bool isDialogOpen() const { return m_dialogOpen; }
    void retranslate();

signals:
    void sendCommand(const QString &command);
    void sendMoreQString(const QStringList &commands);
    void closeDialog();

public slots:
    // Every way of closing (the window's close button, Esc) ends the
    // collection of replies and tells the window.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_pushButton_read_clicked();
    void on_pushButton_write_clicked();

private:
    void translateRows();
    QStringList valueTexts() const;

    Ui::frmMachineSettings *ui;
    bool m_dialogOpen = false;
    QMap<int, float> m_readValues;   // per row: last value read from or written to the machine
};
