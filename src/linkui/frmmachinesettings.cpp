/*
 * Shows the machine's settings as table rows and sends back those the user changed. Rows follow
 * the order of GrblSettingsTable::settings(), and the row number is the key that ties together the
 * table, the collected value texts and m_readValues. Reply lines fill the value column and record
 * the number last known for each row; Write compares the edited texts with those numbers to choose
 * what to send.
 */
#include "frmmachinesettings.h"
#include "ui_frmmachinesettings.h"

#include "grblsettingstable.h"
#include "screenfit.h"

#include <QLineEdit>
#include <QShowEvent>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

namespace {

constexpr int kValueColumn = 0;
constexpr int kExplanationColumn = 1;
const QString kReadAllSettings = QStringLiteral("$$");

// The value editor takes numbers only; an unfinished one ("-", "5.") is
// dropped when the editor closes.
class NumberDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The cast guards against an editor of another kind; the validator belongs to the line
        // edit and is deleted with it.
        if (auto *lineEdit = qobject_cast<QLineEdit *>(editor))
            lineEdit->setValidator(new QRegularExpressionValidator(GrblSettingsTable::numberPattern(), lineEdit));
        return editor;
    }
};

} // namespace

frmMachineSettings::frmMachineSettings(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::frmMachineSettings)
{
    ui->setupUi(this);
    setModal(true);
    setWindowTitle(tr("Commands"));

    QTableWidget *table = ui->tableWidget;
    table->setRowCount(GrblSettingsTable::settings().size());
    // Only header and explanation cells get items here. Value cells stay without one until a reply
    // fills them or the user edits them.
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setVerticalHeaderItem(row, new QTableWidgetItem);
        auto *explanation = new QTableWidgetItem;
        explanation->setFlags(explanation->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, kExplanationColumn, explanation);
    }
    // Must come after the loop: translateRows uses the header and explanation items without a null
    // check.
    translateRows();
    table->setItemDelegateForColumn(kValueColumn, new NumberDelegate(table));
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(kValueColumn, 100);
    table->setColumnWidth(kExplanationColumn, 600);
}

frmMachineSettings::~frmMachineSettings()
{
    delete ui;
}

// Centred over the main window as a dialog is; on a small screen the table
// scrolls and Read and Write stay in reach.
void frmMachineSettings::showEvent(QShowEvent *event)
{
    // A spontaneous show comes from the window system, such as restoring a minimised window; the
    // dialog then keeps the place and size the user gave it.
    if (!event->spontaneous())
        ScreenFit::centreAndFit(this);
    QDialog::showEvent(event);
}

void frmMachineSettings::parseReply(const QString &line)
{
    if (!line.contains(QLatin1Char('$')))
        return;
    const GrblSettingsTable::Reply reply = GrblSettingsTable::parseReply(line);
    const int row = GrblSettingsTable::rowOfKey(reply.key);
    if (row < 0)
        return;
    // The table owns the new item and deletes the one it replaces, so the first reading and later
    // ones take the same path.
    ui->tableWidget->setItem(row, kValueColumn, new QTableWidgetItem(reply.valueText));
    // toFloat gives 0 for text that is not a number.
    m_readValues[row] = reply.valueText.toFloat();
}

void frmMachineSettings::retranslate()
{
    ui->retranslateUi(this);
    setWindowTitle(tr("Commands"));
    translateRows();
}

void frmMachineSettings::done(int result)
{
    // Cleared before the signal, so a slot on closeDialog already finds isDialogOpen() false.
    // Nothing in this class sets the flag to true; the code that opens the dialog does so through
    // setDialogOpen.
    m_dialogOpen = false;
    emit closeDialog();
    QDialog::done(result);
}

// setupUi connects this slot and the write slot by their names, so renaming a button or a slot
// breaks the link without a compile error.
void frmMachineSettings::on_pushButton_read_clicked()
{
    emit sendCommand(kReadAllSettings);
}

void frmMachineSettings::on_pushButton_write_clicked()
{
    QStringList commands;
    const auto changes = GrblSettingsTable::changedSettings(valueTexts(), m_readValues);
    for (const GrblSettingsTable::Change &change : changes) {
        // The sent value becomes the base for the next comparison at once, without waiting for the
        // machine; the read-back then overwrites it with the reported one.
        m_readValues[change.row] = change.value;
        commands << change.line;
    }
    // The machine may refuse a value: reading the table back after the writes
    // shows what it really holds.
    if (!commands.isEmpty())
        commands << kReadAllSettings;
    // With no changes the list is empty and is still emitted.
    emit sendMoreQString(commands);
}

void frmMachineSettings::translateRows()
{
    const auto &settings = GrblSettingsTable::settings();
    for (int row = 0; row < settings.size(); ++row) {
        ui->tableWidget->verticalHeaderItem(row)->setText(QLatin1String(settings.at(row).key));
        ui->tableWidget->item(row, kExplanationColumn)
            ->setText(QCoreApplication::translate("frmMachineSettings", settings.at(row).explanation));
    }
}

QStringList frmMachineSettings::valueTexts() const
{
    QStringList texts;
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
        // A cell never filled has no item; an empty text takes its place so that list positions
        // still match row numbers.
        const QTableWidgetItem *cell = ui->tableWidget->item(row, kValueColumn);
        texts << (cell ? cell->text() : QString());
    }
    return texts;
}
