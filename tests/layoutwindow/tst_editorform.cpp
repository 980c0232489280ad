// The editor window as its user first meets it: the form's start values,
// the save shortcut, the picture sliders and their number boxes, the panels
// over the canvas, the status texts and a change of language.
#include "dynamicscrollarea.h"
#include "layergraphicsitemlinesegment.h"
#include "layergraphicsitempic.h"
#include "layergraphicsscene.h"
#include "layergraphicsview.h"
#include "linesegmentokwidget.h"
#include "testenv.h"
#include "ui_layermainwindow.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Counts how often the window works a picture out again.
class CountingWindow : public layerMainWindow
{
public:
    using layerMainWindow::layerMainWindow;
    // Counts and then hands on to the real method, so the picture is still worked out and its
    // values can be checked along with the count.
    void scalePic(layerGraphicsItemPic *item) override
    {
        ++recomputed;
        layerMainWindow::scalePic(item);
    }
    // Adding or selecting a picture may already have counted, so a test sets this back to zero
    // just before the step it measures.
    int recomputed = 0;
};

// Gives the window one grey picture of 40 x 20 pixels, added through pushAddItem and left selected
// so that the property controls have something to act on. Callers borrow the pointer and do not
// delete it.
layerGraphicsItemPic *addSelectedPicture(layerMainWindow &window)
{
    ItemCreateInfo info;
    info.scene = window.getScene();
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::gray);
    auto *picture = new layerGraphicsItemPic(info, image);
    window.pushAddItem(picture);
    picture->setSelected(true);
    return picture;
}

// A mouse event on the canvas, at a screen point that follows the scene point.
void sendToScene(QGraphicsScene *scene, QEvent::Type type, const QPointF &at)
{
    // The event goes straight to the scene and not through the view, so the window need not be
    // shown. sendEvent returns after the event has been handled, which lets a test check the
    // result on its next line.
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    // Scene and screen points move together, four pixels to a scene unit: (10, -60) becomes (40,
    // -240).
    event.setScreenPos((at * 4).toPoint());
    // No button causes a move, so its button() is NoButton, while buttons() still reports the left
    // one as held down.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    QApplication::sendEvent(scene, &event);
}

// The pen tool as the tool column starts it.
void startPen(layerMainWindow &window)
{
    control<QToolButton>(&window, "toolButtonLineSegment")->click();
}

void drag(QSlider *slider, const QList<int> &positions)
{
    // Pressing, moving and releasing are separate steps because the slider has a signal for each:
    // sliderPressed, sliderMoved and sliderReleased. A plain setValue would raise neither the
    // first nor the last, and code that waits for the release would not run.
    slider->setSliderDown(true);
    for (int position : positions)
        slider->setSliderPosition(position);
    slider->setSliderDown(false);
}

} // namespace

// Nearly every test builds its own window, so no state passes from one to the next. Most never
// show it; those that measure positions or sizes show it and wait until it is exposed, since the
// layouts settle only then.
class tst_EditorForm : public QObject
{
    Q_OBJECT

private slots:
    void startValues_data();
    void startValues();
    void panelsHiddenAtStart();
    void formKeepsAGivenObjectName();
    void saveShortcut_data();
    void saveShortcut();
    void contrastBoxAndSliderMirror();
    void brightnessDragRecomputesOnRelease();
    void languageChangeRerunsTheFormTexts();
    void panelFitsItsWidthInOtherLanguages_data();
    void panelFitsItsWidthInOtherLanguages();
    void buttonCaptionsFitInOtherLanguages_data();
    void buttonCaptionsFitInOtherLanguages();
    void toolColumnFitsAShortCanvas_data();
    void toolColumnFitsAShortCanvas();
    void cameraButtonSlidesThePanel();
    void shapeButtonRestartsTheLastShape();
    void cursorPositionReachesTheMainWindow();
    void penDrawingBecomesOnePolyline();
    void penDrawingWithoutStrokesEndsTheTool();
    void ctrlZTakesBackThePensLastPoint();
    void screenshot();
};

void tst_EditorForm::startValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    // The row is named after control and property, as in "runSpeed.maximum", so a failure says at
    // once which start value moved.
    auto row = [](const char *name, const char *property, const QVariant &value) {
        QTest::addRow("%s.%s", name, property) << QString::fromLatin1(name) << QByteArray(property) << value;
    };
    row("brightness", "value", 0);
    row("spinBox_brightness", "value", 0);
    // The slider holds whole tenths of what the box shows: 10 here stands for 1.0 in the row
    // below.
    row("horizontalSlider_contrastRatio", "value", 10);
    row("doubleSpinBox_contrastRatio", "value", 1.0);
    row("runSpeed", "value", 6000);
    // The same limit that setMaxRunSpeed(12000) gives: one below the feed.
    row("runSpeed", "maximum", 11999);
    row("laserPower", "value", 80);
    row("horizontalSlider_brightness", "value", 0);
    row("horizontalSlider_contrast", "value", 100);
    row("horizontalSlider_saturation", "value", 0);
    row("doubleSpinBox_w", "value", 1.0);
    row("doubleSpinBox_h", "value", 1.0);
    row("doubleSpinBox_angle", "minimum", -360.0);
    row("paintCounts", "value", 1);
    row("spinBox_overscanMM", "value", 5);
    row("spinBox_overscanMM", "suffix", QStringLiteral(" mm"));
    row("checkBox_overscan", "checked", false);
    row("accuracy", "value", 10);
    row("label_clarity", "text", QStringLiteral("10"));
    row("lineEdit_codeText", "text", QStringLiteral("123456"));
    row("color", "toolTip", QStringLiteral("0,0,0"));
    row("toolButtonCursor", "checked", true);
    row("toolButton_position", "checkable", true);
    row("toolButton_position", "checked", false);
    row("pushButton_camera_open", "checkable", true);
    row("comboBox_fillMode", "count", 3);
    row("comboBox_align", "count", 3);
    row("comboBox_camera", "count", 0);
}

void tst_EditorForm::startValues()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    layerMainWindow window;
    QObject *object = window.findChild<QObject *>(name);
    // Checked before use, as a renamed control would otherwise be a null pointer on the next line.
    // A misspelt property is caught as well: property() then returns an invalid QVariant, which
    // does not equal the expected value.
    QVERIFY2(object, qPrintable(name));
    QCOMPARE(object->property(property.constData()), expected);
}

void tst_EditorForm::panelsHiddenAtStart()
{
    layerMainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("mainWidget"));
    // isHidden() is the right question in a window that was never shown. isVisible() would be
    // false for every child there, but isHidden() is true just for those that were hidden on
    // purpose.
    for (const char *name : {"toolButton_gradient", "widget_vector", "widget_flip", "widget_argsSet",
                             "widget_outputSet", "widget_cameraSet", "pushButton_distortionCalibration",
                             "widget_highSet", "widget_cameraParameter"})
        QVERIFY2(control<QWidget>(&window, name)->isHidden(), name);
    QVERIFY(!control<DynamicScrollArea>(&window, "scrollArea")->isExpanded());
    QVERIFY(!window.calibrationPanelOpen);
    // The tool column's buttons exclude each other.
    control<QToolButton>(&window, "toolButtonShape")->click();
    // Clicking the shape button must release the cursor button, which startValues expects to be
    // checked at the start.
    QVERIFY(!control<QToolButton>(&window, "toolButtonCursor")->isChecked());
}

void tst_EditorForm::formKeepsAGivenObjectName()
{
    // setupUi names the window only if it has no name yet. The editor depends on this order:
    // panelsHiddenAtStart expects "mainWidget", not the form's own "MainWindow".
    QMainWindow named;
    named.setObjectName(QStringLiteral("kept"));
    Ui::MainWindow form;
    form.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("kept"));
    QMainWindow unnamed;
    Ui::MainWindow other;
    other.setupUi(&unnamed);
    QCOMPARE(unnamed.objectName(), QStringLiteral("MainWindow"));
}

void tst_EditorForm::saveShortcut_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("saves");
    QTest::newRow("Ctrl+S") << int(Qt::ControlModifier) << 1;
    // An extra Shift must not count as Ctrl+S, so testing for the Control bit alone would fail
    // this row.
    QTest::newRow("Ctrl+Shift+S") << int(Qt::ControlModifier | Qt::ShiftModifier) << 0;
    QTest::newRow("S") << int(Qt::NoModifier) << 0;
}

void tst_EditorForm::saveShortcut()
{
    QFETCH(int, modifiers);
    QFETCH(int, saves);
    layerMainWindow window;
    QSignalSpy saveAs(&window, &layerMainWindow::fileSaveAs);
    QTest::keyClick(&window, Qt::Key_S, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(saveAs.count(), saves);
}

void tst_EditorForm::contrastBoxAndSliderMirror()
{
    layerMainWindow window;
    auto *slider = control<QSlider>(&window, "horizontalSlider_contrastRatio");
    auto *box = control<QDoubleSpinBox>(&window, "doubleSpinBox_contrastRatio");
    // The two controls differ by a factor of ten: 2.5 in the box puts the slider at 25, and the
    // drag that ends at 37 brings the box to 3.7.
    box->setValue(2.5);
    QCOMPARE(slider->value(), 25);
    drag(slider, {30, 37});
    QCOMPARE(box->value(), 3.7);
}

void tst_EditorForm::brightnessDragRecomputesOnRelease()
{
    CountingWindow window;
    layerGraphicsItemPic *picture = addSelectedPicture(window);
    auto *slider = control<QSlider>(&window, "brightness");
    auto *box = control<QSpinBox>(&window, "spinBox_brightness");
    window.recomputed = 0;

    // The drag is written out here instead of using drag(), because the checks have to fall
    // between the last move and the release.
    slider->setSliderDown(true);
    slider->setSliderPosition(20);
    slider->setSliderPosition(35);
    QCOMPARE(box->value(), 35);
    // The number box follows the slider at once, yet its own change must not work the picture out
    // while the slider is held. The picture keeps brightness 0 until the release.
    QCOMPARE(window.recomputed, 0);
    QCOMPARE(picture->getBrightness(), 0);
    slider->setSliderDown(false);
    // Two moves and one release cost a single recomputation, made with the last position.
    QCOMPARE(window.recomputed, 1);
    QCOMPARE(picture->getBrightness(), 35);

    // Typing works the picture out at every change, however often the slider was dragged.
    drag(slider, {-10});
    window.recomputed = 0;
    box->setValue(-40);
    box->setValue(-41);
    QCOMPARE(slider->value(), -41);
    // One recomputation for each typed value. The box also moves the slider, and if that echo
    // worked the picture out again the count would be 4.
    QCOMPARE(window.recomputed, 2);
    QCOMPARE(picture->getBrightness(), -41);
}

void tst_EditorForm::languageChangeRerunsTheFormTexts()
{
    layerMainWindow window;
    auto *cursor = control<QToolButton>(&window, "toolButtonCursor");
    auto *code = control<QLineEdit>(&window, "lineEdit_codeText");
    auto *clarity = control<QLabel>(&window, "label_clarity");
    QCOMPARE(cursor->text(), QStringLiteral("选择"));
    // The three texts are moved off their start values; otherwise the reset checked below would
    // look the same as a form that left them alone.
    code->setText(QStringLiteral("987"));
    clarity->setText(QStringLiteral("4"));
    control<QTextEdit>(&window, "text")->setPlainText(QStringLiteral("typed"));

    QTranslator english;
    QVERIFY(english.load(runtimeDir() + QStringLiteral("/translations/zefa_en.qm")));
    QCoreApplication::installTranslator(&english);
    // Called directly because installing a translator only queues the language change for the
    // windows, and no event loop runs in this test.
    window.retranslateAll();
    // The captions are already stored in the widgets, so the checks below still see English. What
    // the removal affects is the next call of retranslateAll, which brings back the source texts.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(cursor->text(), QStringLiteral("Select"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Layer editing"));
    // The text tool's alignment items are the code's, not the form's.
    QCOMPARE(control<QComboBox>(&window, "comboBox_align")->itemText(0), QStringLiteral("Left"));
    // The form puts its own start texts back, as it always has.
    QCOMPARE(code->text(), QStringLiteral("123456"));
    QCOMPARE(clarity->text(), QStringLiteral("10"));
    QCOMPARE(control<QTextEdit>(&window, "text")->toPlainText(), QStringLiteral("Hello"));

    window.retranslateAll();
    QCOMPARE(cursor->text(), QStringLiteral("选择"));
    QCOMPARE(control<QComboBox>(&window, "comboBox_align")->itemText(0), QStringLiteral("左对齐"));
}

void tst_EditorForm::panelFitsItsWidthInOtherLanguages_data()
{
    QTest::addColumn<QString>("language");
    // These are the endings of the translation files, upper and lower case included: "French"
    // loads zefa_French.qm.
    for (const char *language : {"en", "French", "spanish", "Russian", "Korea", "zh"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The panel has a fixed width and no horizontal scroll bar: a caption
// wider than the panel would push the scan-order and picture-mode
// buttons out of sight.
void tst_EditorForm::panelFitsItsWidthInOtherLanguages()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(runtimeDir() + QStringLiteral("/translations/zefa_%1.qm").arg(language)));
    // Installed before the window is built, so the texts set in its constructor are translated
    // too.
    QCoreApplication::installTranslator(&translator);
    layerMainWindow window;
    // A height of 480 is too little for the picture's controls, which brings up the vertical
    // scroll bar that the width check needs.
    window.resize(1094, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.updateAttribute(addSelectedPicture(window));
    QCoreApplication::removeTranslator(&translator);

    auto *panel = control<DynamicScrollArea>(&window, "scrollArea");
    // The bar takes its width from the viewport, so measuring before it appears would allow
    // captions that are too wide. QTRY keeps the event loop running until the layout has caught
    // up.
    QTRY_VERIFY(panel->verticalScrollBar()->isVisible());
    QVERIFY(control<QWidget>(&window, "widget_printMethod")->isVisible());
    // The content's minimum width is what its layout cannot go below. If it exceeds the viewport,
    // the right-hand part is cut off, and the message gives both widths.
    QVERIFY2(panel->widget()->minimumSizeHint().width() <= panel->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(panel->widget()->minimumSizeHint().width())
                            .arg(panel->viewport()->width())));
}

void tst_EditorForm::buttonCaptionsFitInOtherLanguages_data()
{
    // Reuses the language rows, so a language added there is tested here as well.
    panelFitsItsWidthInOtherLanguages_data();
}

// The action bar's buttons and the shape fly-out would shorten a longer
// caption to "Si...te" or "Re...gle".
void tst_EditorForm::buttonCaptionsFitInOtherLanguages()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(runtimeDir() + QStringLiteral("/translations/zefa_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    layerMainWindow window;
    window.resize(1094, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Opens the fly-out, whose buttons would otherwise be invisible and be passed over by the loop
    // below.
    control<QToolButton>(&window, "toolButtonShape")->click();
    QCoreApplication::removeTranslator(&translator);

    const auto *actionBar = control<QWidget>(&window, "widget_actionbar_2");
    const auto *flyout = control<QWidget>(&window, "widget_vector_2");
    QList<QToolButton *> buttons = actionBar->findChildren<QToolButton *>();
    buttons << flyout->findChildren<QToolButton *>();
    for (const QToolButton *button : qAsConst(buttons)) {
        // Buttons without a caption have nothing to shorten, and hidden ones may not have been
        // given their real size.
        if (button->text().trimmed().isEmpty() || !button->isVisible())
            continue;
        // Direct children of the action bar give up 4 pixels, the others 30: at a width of 80 that
        // leaves 76 or 50 for the text. findChildren also goes into nested widgets, so a button
        // deeper inside the bar gets the stricter limit.
        const int room = button->width() - (button->parentWidget() == actionBar ? 4 : 30);
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= room,
                 qPrintable(button->objectName() + QLatin1Char(' ') + button->text()));
    }
}

void tst_EditorForm::toolColumnFitsAShortCanvas_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("buttonHeight");
    // Nine buttons of 70 take 630 pixels, which fits a window 770 high but not one of 480. At 46
    // they take 414.
    QTest::newRow("tall") << 770 << 70;
    // The editor's share of a maximised main window on a 1366 x 768 screen.
    QTest::newRow("laptop screen") << 480 << 46;
}

// Nine buttons of 70 pixels are taller than the canvas on a small screen:
// the last ones, the clear and click-to-move buttons, fell off the bottom.
void tst_EditorForm::toolColumnFitsAShortCanvas()
{
    QFETCH(int, height);
    QFETCH(int, buttonHeight);
    layerMainWindow window;
    window.resize(1094, height);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto *last = control<QToolButton>(&window, "toolButton_position");
    // Maps the button's lower edge into the view's coordinates, whatever containers lie between.
    // mapTo needs the view to be an ancestor of the button, so the column has to stay inside it.
    QTRY_VERIFY(last->mapTo(window.getView(), QPoint(0, last->height())).y() <= window.getView()->height());
    // A lower bound on the height, so that the column cannot pass the check above by squeezing its
    // buttons flat.
    QVERIFY(control<QToolButton>(&window, "toolButtonCursor")->height() >= buttonHeight);
}

void tst_EditorForm::cameraButtonSlidesThePanel()
{
    layerMainWindow window;
    window.resize(1200, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *panel = control<DynamicScrollArea>(&window, "scrollArea");
    auto *camera = control<QToolButton>(&window, "toolButton_camera");
    camera->click();
    QVERIFY(control<QWidget>(&window, "widget_cameraSet")->isVisible());
    // The expanded state changes with the click, while the position is reached later; that is why
    // x is checked with QTRY_COMPARE and this is not.
    QVERIFY(panel->isExpanded());
    // Open, the panel reaches one pixel past the view's right edge: 300 wide in a view of 1000, it
    // would rest at 701. Closed, it starts exactly at the view's width and so lies just outside.
    QTRY_COMPARE(panel->x(), window.getView()->width() - panel->width() + 1);
    camera->click();
    QVERIFY(control<QWidget>(&window, "widget_cameraSet")->isHidden());
    QVERIFY(!panel->isExpanded());
    QTRY_COMPARE(panel->x(), window.getView()->width());
}

void tst_EditorForm::shapeButtonRestartsTheLastShape()
{
    layerMainWindow window;
    auto *triangle = control<QToolButton>(&window, "toolButtonTriangle");
    // setChecked raises toggled but not clicked, so the spy counts just the click that the shape
    // button passes on to the shape checked last.
    triangle->setChecked(true);
    QSignalSpy restarted(triangle, &QToolButton::clicked);
    control<QToolButton>(&window, "toolButtonShape")->click();
    QCOMPARE(restarted.count(), 1);
    QVERIFY(!control<QWidget>(&window, "widget_vector")->isHidden());
    // Asked of the viewport, since in a QGraphicsView that is the widget under the mouse.
    QCOMPARE(window.getView()->viewport()->cursor().shape(), Qt::CrossCursor);
}

void tst_EditorForm::cursorPositionReachesTheMainWindow()
{
    FakeMainWindow main;
    auto *window = new layerMainWindow(&main, &main);
    // The signal is raised by hand, so what is tested is the way from the scene to the main
    // window; the fraction and the sign must arrive unchanged.
    emit window->getScene()->updateMousePos(QPointF(12.5, -4));
    QCOMPARE(main.mousePositions, QList<QPointF>{QPointF(12.5, -4)});
}

void tst_EditorForm::penDrawingBecomesOnePolyline()
{
    layerMainWindow window;
    startPen(window);
    layerGraphicsScene *scene = window.getScene();
    sendToScene(scene, QEvent::GraphicsSceneMousePress, {10, -60});
    // The first move only takes hold of the pointer; the second places the pen.
    sendToScene(scene, QEvent::GraphicsSceneMouseMove, {15, -50});
    sendToScene(scene, QEvent::GraphicsSceneMouseMove, {40.5, -20});
    sendToScene(scene, QEvent::GraphicsSceneMousePress, {40.5, -20});
    // Both presses belong to the same stroke: the first starts it and the second adds a point.
    QCOMPARE(scene->getStrokes().size(), 1);

    auto *okPanel = window.findChild<LineSegmentOKWidget *>();
    // Stands for a click on the panel's OK button. It must end the tool, empty the stroke list and
    // go back to the selection tool, as the next checks ask.
    emit okPanel->btn_ok_clicked();
    QVERIFY(!scene->isPenToolActive());
    QVERIFY(scene->getStrokes().isEmpty());
    QCOMPARE(window.getToolState(), int(ToolSelect));
    QVERIFY(control<QToolButton>(&window, "toolButtonCursor")->isChecked());
    QVERIFY(control<QToolButton>(&window, "toolButton_clear")->isEnabled());

    QList<LayerGraphicsItemLineSegment *> lines;
    // The scene holds other items too, such as the laser marker, so the cast picks out the
    // polylines.
    for (QGraphicsItem *item : scene->items())
        if (auto *line = dynamic_cast<LayerGraphicsItemLineSegment *>(item))
            lines << line;
    QCOMPARE(lines.size(), 1);
    // The frame is the drawing's extent cut to whole mm, centred on it.
    QCOMPARE(lines.first()->pos(), QPointF(25.25, -40));
    // The points span 40.5 - 10 = 30.5 across and 40 down, and the width is cut to 30. The middle
    // stays at (10 + 40.5) / 2 = 25.25, so the cut takes a quarter of a mm from each side.
    QCOMPARE(lines.first()->getSize(), QSizeF(30, 40));
    QVERIFY(control<QToolButton>(&window, "toolButton_undo")->isEnabled());
}

void tst_EditorForm::penDrawingWithoutStrokesEndsTheTool()
{
    layerMainWindow window;
    startPen(window);
    // Counted after the tool has started, so anything the start itself adds to the scene is not
    // mistaken for a drawing.
    const int itemsBefore = window.getScene()->items().size();
    emit window.findChild<LineSegmentOKWidget *>()->btn_ok_clicked();
    QVERIFY(!window.getScene()->isPenToolActive());
    QCOMPARE(window.getScene()->items().size(), itemsBefore);
    QVERIFY(control<QToolButton>(&window, "toolButtonLineSegment")->isEnabled());
    // An empty drawing must leave no undo step either, or the user's first Ctrl+Z would appear to
    // do nothing.
    QVERIFY(!control<QToolButton>(&window, "toolButton_undo")->isEnabled());
}

void tst_EditorForm::ctrlZTakesBackThePensLastPoint()
{
    layerMainWindow window;
    startPen(window);
    layerGraphicsScene *scene = window.getScene();
    sendToScene(scene, QEvent::GraphicsSceneMousePress, {10, -60});
    sendToScene(scene, QEvent::GraphicsSceneMouseMove, {15, -50});
    sendToScene(scene, QEvent::GraphicsSceneMouseMove, {40, -20});
    sendToScene(scene, QEvent::GraphicsSceneMousePress, {40, -20});
    // With Shift added, the key must not take a point back, so both are still there.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(scene->getStrokes().first().size(), 2);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    // Points go in reverse order: (40, -20) is removed and the starting point remains. The next
    // Ctrl+Z removes that one, and its stroke goes with it instead of staying in the list empty.
    QCOMPARE(scene->getStrokes().first(), QVector<QPointF>{QPointF(10, -60)});
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(scene->getStrokes().isEmpty());
    // One more than there are points: with nothing left, the key must do no harm.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(scene->getStrokes().isEmpty());
}

// A look at the editor as its user sees it, for whoever changes its form.
void tst_EditorForm::screenshot()
{
    // Runs only on request: without the variable the test is skipped and writes no files.
    const QString folder = qEnvironmentVariable("FENLOW_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("FENLOW_SCREENSHOT_DIR is not set");
    QDir().mkpath(folder);
    layerMainWindow window;
    window.resize(1366, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    addSelectedPicture(window);
    window.updateAttribute(nullptr);
    // Keeps the event loop running so that the panel can finish sliding; a picture taken at once
    // could catch it halfway.
    QTest::qWait(400);
    QVERIFY(window.grab().save(folder + QStringLiteral("/layout-editor.png")));
    control<QToolButton>(&window, "toolButton_camera")->click();
    QTest::qWait(400);
    QVERIFY(window.grab().save(folder + QStringLiteral("/layout-editor-camera.png")));
}

// Called by main with the shared command line, so a test name given there is looked up in this
// object as well as in the others.
int runEditorFormTests(int argc, char **argv)
{
    tst_EditorForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editorform.moc"
