/*
 * Checks two parameter dialogs on their own, then runs the complete SVG open with its dialogs
 * answered by code. The open blocks while a modal dialog is up, so each answer is queued with
 * answerNextModal before the call that raises it. The handlers note what they saw in one list, and
 * comparing it with the row's list checks both which dialogs came up and in what order. Answers
 * that no dialog claimed are dropped after each row.
 */
#include "dxfparmeter.h"
#include "editorfixture.h"
#include "modalanswer.h"
#include "svginputinfo.h"
#include "svgjobdialog.h"
#include "svgmain.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

// The questions the converters' roads ask before a converter runs, and the
// main window's SVG open that asks them.
class tst_ConversionDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot after each test function and after each data row. An answer left
    // waiting, such as the warning handler in a row that shows no warning, holds a reference to a
    // local list that is gone by then, so it must not survive into the next row.
    void cleanup() { dropPendingAnswers(); }
    void sizeDialogRatioDisablesHeight();
    void dxfDialogReadsWhateverIsTyped();
    void svgOpenAsksThenConverts_data();
    void svgOpenAsksThenConverts();
};

void tst_ConversionDialogs::sizeDialogRatioDisablesHeight()
{
    svgInputInfo dialog;
    auto *height = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_h"));
    auto *ratio = dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_ratio"));
    // The ratio box starts checked and the height field is locked while it is; unchecking it is
    // what opens the field for typing.
    QVERIFY(!height->isEnabled());
    QVERIFY(dialog.getRatio());
    ratio->setChecked(false);
    QVERIFY(height->isEnabled());
    height->setValue(42);
    dialog.findChild<QSpinBox *>(QStringLiteral("spinBox_speed"))->setValue(1200);
    QCOMPARE(dialog.getHeight(), 42.0);
    QCOMPARE(dialog.getSpeed(), 1200);
    // Power was not touched here, so this reads the dialog's own default.
    QCOMPARE(dialog.getPower(), 1000);
    QVERIFY(!dialog.getRatio());
}

void tst_ConversionDialogs::dxfDialogReadsWhateverIsTyped()
{
    dxfParmeter dialog;
    QCOMPARE(dialog.getSpeed(), 1000);
    QCOMPARE(dialog.getPower(), 1000);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    // Text that is no number is accepted by the field and reads as 0, while "250" in the other
    // field reads normally.
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_dxfSpeed"))->setText(QStringLiteral("abc"));
    dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_dxfPower"))->setText(QStringLiteral("250"));
    QCOMPARE(dialog.getSpeed(), 0);
    QCOMPARE(dialog.getPower(), 250);
    // Retranslating puts the default texts back, so what was typed before is lost: "abc" and "250"
    // both become 1000 again.
    dialog.retranslate();
    QCOMPARE(dialog.getSpeed(), 1000);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_dxfPower"))->text(), QStringLiteral("1000"));
}

// What the user sees, in order: "size" for the size dialog, "box: <text>"
// for a warning; and how many lines the job has.
void tst_ConversionDialogs::svgOpenAsksThenConverts_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<int>("lines");
    const QByteArray square = "<svg xmlns='http://www.w3.org/2000/svg' width='10mm' height='10mm' "
                              "viewBox='0 0 10 10'><polygon points='0,0 10,0 10,10 0,10'/></svg>";
    QTest::newRow("asked, then converted") << square << true << QStringList{"size"} << 19;
    QTest::newRow("cancelled: nothing more") << square << false << QStringList{"size"} << 0;
    // The root element is not svg, but that is noticed only after the size question, so both
    // entries are expected and the job stays empty.
    QTest::newRow("refused after the question")
        << QByteArray("<html><line x2='5'/></html>") << true
        << QStringList{"size", "box: Ruv2UZuru|readSecond failed"} << 0;
    // Empty content tells the test to use a path it never wrote. The size dialog must not appear,
    // so its queued answer stays unused.
    QTest::newRow("unreadable: said before any question")
        << QByteArray() << true << QStringList{"box: Ruv2UZuru|Cannot read file"} << 0;
}

void tst_ConversionDialogs::svgOpenAsksThenConverts()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, accept);
    QFETCH(QStringList, seen);
    QFETCH(int, lines);
    EditorFixture files;
    const QString path = content.isEmpty() ? files.filePath(QStringLiteral("missing.svg"))
                                           : files.write(QStringLiteral("drawing.svg"), content);
    QStringList shown;
    // Runs inside the blocking call below, while the captured list is still alive.
    answerNextModal<svgInputInfo>([&shown, accept](svgInputInfo *dialog) {
        shown << "size";
        dialog->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_w"))->setValue(10);
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        // Clicking the real button takes the same road as a user, through the dialog's own accept
        // and reject connections.
        buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    answerNextModal<QMessageBox>([&shown](QMessageBox *box) {
        // The reason after the file's name is the system's own.
        const QString text = box->text().startsWith(QLatin1String("Cannot read file"))
                                 ? QStringLiteral("Cannot read file")
                                 : box->text();
        shown << "box: " + box->windowTitle() + "|" + text;
        box->button(QMessageBox::Ok)->click();
    });
    QWidget window;
    SvgMain converter;
    const QStringList job = convertSvgFileInteractively(&window, converter, path, {200, 200});
    QCOMPARE(shown, seen);
    QCOMPARE(job.size(), lines);
}

// The result of qExec is nonzero when a test failed, so the caller can pass it on as an exit
// status.
int runConversionDialogTests(int argc, char **argv)
{
    tst_ConversionDialogs tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "tst_conversiondialogs.moc"
