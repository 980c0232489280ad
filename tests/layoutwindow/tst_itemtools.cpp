// The tool column creates text and code items, each drawn from a numbered
// file of its own in the working folder.
#include "appdirs.h"
#include "layergraphicsscene.h"
#include "layergraphicssvgitem.h"
#include "testenv.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QFileInfo>
#include <QToolButton>
#include <QtTest>

class tst_ItemTools : public QObject
{
    Q_OBJECT

private slots:
    void textAndCodeItemsHaveFilesOfTheirOwn();

private:
    static QList<layerGraphicsSVGItem *> svgItems(layerMainWindow &window)
    {
        QList<layerGraphicsSVGItem *> found;
        for (QGraphicsItem *each : window.getScene()->items())
            if (auto *item = dynamic_cast<layerGraphicsSVGItem *>(each))
                found.prepend(item);
        return found;
    }
};

void tst_ItemTools::textAndCodeItemsHaveFilesOfTheirOwn()
{
    const TestDataDir data;
    layerMainWindow window;
    control<QComboBox>(&window, "typeface")->setCurrentText("DejaVu Sans");
    QToolButton *text = control<QToolButton>(&window, "toolButtonText");
    text->click();
    text->click();
    control<QToolButton>(&window, "toolButtonQRCode")->click();

    const QString folder = AppDirs::workingDir();
    const QList<layerGraphicsSVGItem *> items = svgItems(window);
    QCOMPARE(items.size(), 3);
    const QStringList expected{folder + "/svg_1.svg", folder + "/svg_2.svg", folder + "/svg_code_1.svg"};
    QStringList paths;
    for (layerGraphicsSVGItem *item : items)
        paths << item->getSvgPath();
    paths.sort();
    QStringList sorted = expected;
    sorted.sort();
    QCOMPARE(paths, sorted);
    for (const QString &path : expected)
        QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
}

int runItemToolsTests(int argc, char **argv)
{
    tst_ItemTools test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_itemtools.moc"
