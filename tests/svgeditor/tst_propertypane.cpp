/*
 * Drives a CPanePropertyTableView through its public calls and checks the rows it builds, the
 * editor each row gets and the textChanged signals it sends. Many tests fill a row with SetItem,
 * attach a QSignalSpy, act on the row's editor, slider or button, and compare the recorded name
 * and value pairs. A spy attached after SetItem counts just the edits under test. Signals such as
 * editingFinished and sliderReleased are emitted by hand, so these tests need no visible window;
 * the colour menu and focus tests show the pane because popups and focus depend on it.
 */
#include "menucolor.h"
#include "panepropertytableview.h"
#include "propertyitems.h"

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// The name and value of every textChanged the pane sent.
QList<QPair<QString, QString>> edits(const QSignalSpy &spy)
{
    QList<QPair<QString, QString>> list;
    for (const QList<QVariant> &signal : spy)
        list.append({signal.at(0).toString(), signal.at(1).toString()});
    return list;
}

// Leaves the row's editor as the user does after typing.
void typeInto(CTextItem *row, const QString &text)
{
    // setText alone does not end an edit: a line edit reports editingFinished on Return or loss of
    // focus, so the signal is emitted here.
    row->editor()->setText(text);
    emit row->editor()->editingFinished();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named with _data supplies the rows for its
// namesake. Every test builds its own pane, so none depends on the order.
class tst_PropertyPane : public QObject
{
    Q_OBJECT

private slots:
    void updateItemChangesOnlyExistingRows();
    void setItemReportsWhileNotifying();
    void setTitleOnlyOnEmptyPane();
    void rowEditorFollowsName_data();
    void rowEditorFollowsName();
    void sliderRowShowsValue_data();
    void sliderRowShowsValue();
    void typedNumberIsHeldInRange_data();
    void typedNumberIsHeldInRange();
    void sliderReleaseCommits();
    void unchangedRowsCommitNothing_data();
    void unchangedRowsCommitNothing();
    void colourRowWritesUpperCase();
    void colourMenuOfTheRow();
    void transparentColourMeansNone();
    void nameCellStartsEditingTheValue();
};

void tst_PropertyPane::updateItemChangesOnlyExistingRows()
{
    CPanePropertyTableView pane(nullptr);
    QSignalSpy changed(&pane, &CPanePropertyTableView::textChanged);
    // UpdateItem refuses a name that has no row and adds nothing; SetItem is the call that creates
    // one.
    QVERIFY(!pane.UpdateItem("width", "100"));
    QCOMPARE(pane.rowCount(), 0);
    pane.SetItem("width", "100");
    QCOMPARE(pane.rowCount(), 1);
    QCOMPARE(pane.item(0, 0)->text(), QStringLiteral("width"));
    QVERIFY(!(pane.item(0, 0)->flags() & Qt::ItemIsEditable));
    QCOMPARE(pane.rowHeight(0), 30);
    // Creating a row sends no signal, so filling a pane does not look like an edit.
    QVERIFY(changed.isEmpty());
    QVERIFY(pane.UpdateItem("width", "250"));
    QCOMPARE(pane.rowCount(), 1);
    QCOMPARE(pane.editorOf("width")->editor()->text(), QStringLiteral("250"));
    QCOMPARE(edits(changed), (QList<QPair<QString, QString>>{{"width", "250"}}));
}

void tst_PropertyPane::setItemReportsWhileNotifying()
{
    CPanePropertyTableView pane(nullptr);
    QSignalSpy changed(&pane, &CPanePropertyTableView::textChanged);
    pane.SetItem("x", "1");
    pane.SetItem("x", "2");
    // The first SetItem made the row silently; the one signal comes from the change to 2.
    QCOMPARE(changed.count(), 1);
    // With notification off, neither a SetItem nor a typed edit is reported, yet the row still
    // takes the value.
    pane.SetNotify(false);
    pane.SetItem("x", "3");
    typeInto(pane.editorOf("x"), "4");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(pane.editorOf("x")->value(), QStringLiteral("4"));
}

void tst_PropertyPane::setTitleOnlyOnEmptyPane()
{
    CPanePropertyTableView pane(nullptr);
    pane.SetTitle("画布大小");
    QCOMPARE(pane.rowCount(), 1);
    QCOMPARE(pane.columnSpan(0, 0), 2);
    QCOMPARE(pane.rowHeight(0), 25);
    // A pane that already has a row ignores SetTitle, so the count below is two: the first title
    // and the width row.
    pane.SetTitle("again");
    pane.SetItem("width", "1");
    QCOMPARE(pane.rowCount(), 2);
    QCOMPARE(pane.item(0, 0)->text(), QStringLiteral("画布大小"));
    pane.ClearItems();
    QCOMPARE(pane.rowCount(), 0);
    QCOMPARE(pane.sizeHint(), QSize(400, 100));
}

void tst_PropertyPane::rowEditorFollowsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("editorClass");
    // Fill and stroke get the colour editor only for a # colour or none. Other notations fall back
    // to plain text, so a gradient reference stays editable as it is.
    QTest::newRow("fill #FF0000") << "fill" << "#FF0000" << "CColorItem";
    QTest::newRow("stroke none") << "stroke" << "none" << "CColorItem";
    QTest::newRow("fill keyword") << "fill" << "red" << "CTextItem";
    QTest::newRow("fill rgb()") << "fill" << "rgb(255,0,0)" << "CTextItem";
    QTest::newRow("fill url") << "fill" << "url(#g1)" << "CTextItem";
    QTest::newRow("fill-opacity") << "fill-opacity" << "0.5" << "CSliderItem";
    QTest::newRow("stroke-opacity") << "stroke-opacity" << "1" << "CSliderItem";
    QTest::newRow("stroke-width") << "stroke-width" << "2" << "CSliderItem";
    QTest::newRow("other") << "x" << "#FF0000" << "CTextItem";
}

void tst_PropertyPane::rowEditorFollowsName()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, editorClass);
    CPanePropertyTableView pane(nullptr);
    pane.SetItem(name, value);
    // The exact class name is compared because editorOf hands out every row as a CTextItem, so a
    // cast to that type would not tell the editors apart.
    QCOMPARE(QString::fromLatin1(pane.cellWidget(0, 1)->metaObject()->className()), editorClass);
}

void tst_PropertyPane::sliderRowShowsValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("position");
    // Stroke width has five slider steps per unit: 5 gives 25, while 5.5 gives 27.5 and lands on
    // 27, though the text keeps 5.50. Opacity has a hundred steps per unit.
    QTest::newRow("stroke width 5") << "stroke-width" << "5" << "5.00" << 25;
    QTest::newRow("stroke width between steps") << "stroke-width" << "5.5" << "5.50" << 27;
    QTest::newRow("opacity 0.4") << "fill-opacity" << "0.4" << "0.40" << 40;
}

void tst_PropertyPane::sliderRowShowsValue()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QFETCH(int, position);
    CPanePropertyTableView pane(nullptr);
    pane.SetItem(name, value);
    auto *row = qobject_cast<CSliderItem *>(pane.editorOf(name));
    QCOMPARE(row->editor()->text(), shown);
    QCOMPARE(row->slider()->value(), position);
    // Setting an existing row must refresh text and slider together.
    pane.SetItem(name, "0");
    QCOMPARE(row->editor()->text(), QStringLiteral("0.00"));
    QCOMPARE(row->slider()->value(), 0);
}

void tst_PropertyPane::typedNumberIsHeldInRange_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("committed");
    QTest::newRow("opacity above 1") << "fill-opacity" << "7" << "1";
    QTest::newRow("opacity below 0") << "stroke-opacity" << "-3" << "0";
    QTest::newRow("opacity inside") << "fill-opacity" << "0.25" << "0.25";
    QTest::newRow("stroke width above 20") << "stroke-width" << "30" << "20";
}

void tst_PropertyPane::typedNumberIsHeldInRange()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, committed);
    CPanePropertyTableView pane(nullptr);
    // The start value differs from every expected result, so each case has a change to report.
    pane.SetItem(name, "0.5");
    QSignalSpy changed(&pane, &CPanePropertyTableView::textChanged);
    typeInto(pane.editorOf(name), typed);
    QCOMPARE(edits(changed), (QList<QPair<QString, QString>>{{name, committed}}));
    // Only the committed value is held in range: after typing 7 into an opacity row the signal
    // carries 1, but the editor still shows 7.
    QCOMPARE(pane.editorOf(name)->editor()->text(), typed);
}

void tst_PropertyPane::sliderReleaseCommits()
{
    CPanePropertyTableView pane(nullptr);
    pane.SetItem("fill-opacity", "1");
    auto *row = qobject_cast<CSliderItem *>(pane.editorOf("fill-opacity"));
    QSignalSpy changed(&pane, &CPanePropertyTableView::textChanged);
    row->slider()->setValue(40);
    QCOMPARE(row->editor()->text(), QStringLiteral("0.40"));
    // Moving the slider only updates the text; the value goes out once, on release, so a drag does
    // not flood the receiver with edits.
    QVERIFY(changed.isEmpty());
    emit row->slider()->sliderReleased();
    QCOMPARE(edits(changed), (QList<QPair<QString, QString>>{{"fill-opacity", "0.4"}}));
}

void tst_PropertyPane::unchangedRowsCommitNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // Shown rounded or beyond its slider, the value must not be rewritten by
    // a mere change of focus.
    QTest::newRow("wide stroke") << "stroke-width" << "50";
    // Two decimals cannot show 0.125, so comparing the shown text with the stored value would
    // wrongly find a change.
    QTest::newRow("fine opacity") << "fill-opacity" << "0.125";
    QTest::newRow("no fill") << "fill" << "none";
    QTest::newRow("colour as shown") << "stroke" << "#00FF00";
    QTest::newRow("text") << "id" << "rect1";
}

void tst_PropertyPane::unchangedRowsCommitNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    CPanePropertyTableView pane(nullptr);
    pane.SetItem(name, value);
    QSignalSpy changed(&pane, &CPanePropertyTableView::textChanged);
    emit pane.editorOf(name)->editor()->editingFinished();
    QVERIFY(changed.isEmpty());
    QCOMPARE(pane.editorOf(name)->value(), value);
}

void tst_PropertyPane::colourRowWritesUpperCase()
{
    CPanePropertyTableView pane(nullptr);
    pane.SetItem("fill", "#ff0000");
    CTextItem *row = pane.editorOf("fill");
    QCOMPARE(row->editor()->text(), QStringLiteral("#FF0000"));
    QSignalSpy changed(&pane, &CPanePropertyTableView::textChanged);
    // Unlike a row already in upper case, this one commits when left untouched, because the stored
    // #ff0000 differs from the shown #FF0000.
    emit row->editor()->editingFinished();
    typeInto(row, "blue");
    QCOMPARE(edits(changed), (QList<QPair<QString, QString>>{{"fill", "#FF0000"}, {"fill", "#0000FF"}}));
    QCOMPARE(qobject_cast<CColorItem *>(row)->color(), QColor(0, 0, 255));
}

void tst_PropertyPane::colourMenuOfTheRow()
{
    CPanePropertyTableView pane(nullptr);
    pane.SetItem("stroke", "#000000");
    pane.resize(400, 200);
    pane.show();
    auto *row = qobject_cast<CColorItem *>(pane.editorOf("stroke"));
    QSignalSpy changed(&pane, &CPanePropertyTableView::textChanged);
    // The menu runs its own loop: pick the red of the palette from inside it.
    QTimer pick;
    // The timer ticks every 10 ms until the colour menu is the active popup, and stops before
    // triggering so that the colour is picked once. It has to be started before click(), which
    // does not return while the menu is open.
    QObject::connect(&pick, &QTimer::timeout, [&pick] {
        auto *menu = qobject_cast<CMenuColor *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        pick.stop();
        qobject_cast<QToolButton *>(menu->colorGrid()->itemAtPosition(3, 1)->widget())->defaultAction()->trigger();
    });
    pick.start(10);
    row->button()->click();
    QCOMPARE(edits(changed), (QList<QPair<QString, QString>>{{"stroke", "#FF0000"}}));
    QCOMPARE(row->editor()->text(), QStringLiteral("#FF0000"));
    QCOMPARE(row->button()->icon().pixmap(row->button()->iconSize()).toImage().pixelColor(1, 1), QColor(255, 0, 0));
}

void tst_PropertyPane::transparentColourMeansNone()
{
    CPanePropertyTableView pane(nullptr);
    pane.SetItem("fill", "#00FF00");
    auto *row = qobject_cast<CColorItem *>(pane.editorOf("fill"));
    QSignalSpy changed(&pane, &CPanePropertyTableView::textChanged);
    // A fully transparent colour is written as none, and so is an emptied editor further down.
    row->OncolorSelected(Qt::transparent);
    QCOMPARE(row->editor()->text(), QStringLiteral("none"));
    typeInto(row, "#123456");
    typeInto(row, "");
    QCOMPARE(edits(changed),
             (QList<QPair<QString, QString>>{{"fill", "none"}, {"fill", "#123456"}, {"fill", "none"}}));
}

void tst_PropertyPane::nameCellStartsEditingTheValue()
{
    CPanePropertyTableView pane(nullptr);
    pane.SetTitle("画布大小");
    pane.SetItem("width", "600");
    pane.SetItem("height", "400");
    pane.show();
    pane.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pane));
    // The title is row 0, so height is row 2. Making its name cell current must move on to the
    // value cell beside it.
    pane.setCurrentCell(2, 0);
    QCOMPARE(pane.currentColumn(), 1);
    QCOMPARE(pane.currentRow(), 2);
    CLineEditEX *editor = pane.editorOf("height")->editor();
    // Focus may arrive only after further events, hence the retry. The whole value is then
    // selected, so typing replaces it.
    QTRY_VERIFY(editor->hasFocus());
    QCOMPARE(editor->selectedText(), QStringLiteral("400"));
}

// Returns the number of failed tests, zero when all pass. A QApplication must exist before the
// call, since the tests create widgets and qExec makes none.
int runPropertyPaneTests(int argc, char **argv)
{
    tst_PropertyPane test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_propertypane.moc"
