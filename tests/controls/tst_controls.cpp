/*
 * Checks the rules behind the main window's controls without opening a window. Plain input structs
 * go into JogCommand, HomingPlan, FramePreview, LaserPower and ControlStates, and the tests
 * compare the returned command text, flags or control names. Small builders supply a usual
 * starting input, and table rows change only the fields they are about. Most slots come in pairs,
 * where the _data slot fills the table and its partner runs once per row. Command strings are
 * compared exactly, so spacing and the number of decimals are part of what is fixed here.
 */
#include "controlstates.h"
#include "framepreview.h"
#include "homingplan.h"
#include "jogcommand.h"
#include "laserpower.h"

#include <QVector3D>
#include <QtTest>

// Qt Test keeps table cells in QVariant, which has to know these types before addColumn and QFETCH
// can use them. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(JogCommand::Input)
Q_DECLARE_METATYPE(JogCommand::Action::Kind)
Q_DECLARE_METATYPE(HomingPlan::HomingAxes)
Q_DECLARE_METATYPE(ControlStates::Input)

namespace {

// A step of 0 means continuous jogging. Fields not set here keep their defaults, and the expected
// distances below rest on a default travel of 200 in X and Y.
JogCommand::Input jog(QVector3D direction, double step, double x, double y)
{
    JogCommand::Input input;
    input.direction = direction;
    input.step = step;
    input.moveSpeed = 3000;
    input.posX = x;
    input.posY = y;
    return input;
}

// Takes the input by value, so a change made for one row cannot leak into another. The plain
// function pointer accepts only lambdas that capture nothing.
JogCommand::Input with(JogCommand::Input input, void (*change)(JogCommand::Input &))
{
    change(input);
    return input;
}

// A job as the producers write it: the commented frame first, then the work.
QList<QString> framedJob(int edges)
{
    // The frame's moves are comments, so a machine running the job skips them; the preview has to
    // uncomment them. edges may be 0 to 4, since there are four corners to take from. Fewer than
    // four leaves the frame open.
    QList<QString> lines{";engrave_start", "G90", "M4 S0", "F3000", ";", ";G1 X0 Y0 S0"};
    const QStringList corners{";G1 X40 Y0 S500", ";G1 X40 Y30 S500", ";G1 X0 Y30 S500", ";G1 X0 Y0 S500"};
    for (int i = 0; i < edges; ++i)
        lines << corners.at(i);
    // ";M5" closes the commented frame. The uncommented moves after it are the real work and must
    // not show up in a preview.
    lines << ";M5" << "G0 X0 Y0" << "M3 S300" << "G1 X10 Y0" << "M5" << ";engrave_end";
    return lines;
}

// The base case for a port connection: idle, with a program loaded. Rows copy it and change single
// fields, so a changed default here shifts the meaning of many rows.
ControlStates::Input serial(int programLines = 10)
{
    ControlStates::Input input;
    input.portOpen = true;
    input.machineIdle = true;
    input.programLines = programLines;
    input.hasRecentFiles = true;
    input.layoutExists = true;
    return input;
}

} // namespace

// Qt Test finds the private slots through the meta-object, so a test declared elsewhere in the
// class would not run. Because the class sits in a .cpp file, the generated .moc has to be
// included at the end.
class tst_Controls : public QObject
{
    Q_OBJECT

private slots:
    void jogStep_data();
    void jogStep();

    void returnPointList_data();
    void returnPointList();
    void returnPointFollowsHomingDirection();
    void automaticHoming_data();
    void automaticHoming();
    void padHome_data();
    void padHome();
    void fixedMoves();

    void framePreviewTracesTheFrame_data();
    void framePreviewTracesTheFrame();
    void framePreviewRefusesJobsWithoutFrame_data();
    void framePreviewRefusesJobsWithoutFrame();

    void laserPower_data();
    void laserPower();

    void controlStates_data();
    void controlStates();
    void previewButtonRule();
    void windowTitle_data();
    void windowTitle();
};

// Jogs are relative moves (G91), so the position serves only to work out how much room is left.
// Continuous jogs run to the edge with three decimals; steps are cut off at the edge and written
// with up to four significant digits.
void tst_Controls::jogStep_data()
{
    using Kind = JogCommand::Action::Kind;
    QTest::addColumn<JogCommand::Input>("input");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("command");

    const QVector3D xPlus(1, 0, 0), xMinus(-1, 0, 0), yPlus(0, 1, 0), zPlus(0, 0, 1);
    // In work mode 0 the continuous rows expect F2000 although moveSpeed is 3000; mode 1 uses
    // moveSpeed.
    auto film = [](JogCommand::Input &in) { in.workMode = 0; };
    auto filmZ = [](JogCommand::Input &in) { in.workMode = 0; in.hasZAxis = true; };
    auto laser = [](JogCommand::Input &in) { in.workMode = 1; };
    // A centred area runs from -100 to 100 instead of 0 to 200.
    auto centred = [](JogCommand::Input &in) { in.centredArea = true; in.workMode = 1; };
    auto wifiZ = [](JogCommand::Input &in) { in.wifi = true; in.hasZAxis = true; in.workMode = 1; };
    auto serialZ = [](JogCommand::Input &in) { in.hasZAxis = true; in.workMode = 1; };
    auto wide = [](JogCommand::Input &in) { in.maxTravelX = 400; in.workMode = 1; };

    // Room to the edge: 200 - 50 = 150.
    QTest::newRow("continuous X+ film, serial")
        << with(jog(xPlus, 0, 50, 20), film) << Kind::Send << "$J=G21G91X150.000Y0.000F2000";
    // The Z word appears as soon as the machine has a Z axis, even when Z does not move.
    QTest::newRow("continuous X+ film, serial, Z axis")
        << with(jog(xPlus, 0, 50, 20), filmZ) << Kind::Send << "$J=G21G91X150.000Y0.000Z0.000F2000";
    QTest::newRow("continuous X+ laser mode takes the jog speed")
        << with(jog(xPlus, 0, 50, 20), laser) << Kind::Send << "$J=G21G91X150.000Y0.000F3000";
    // At X 0 there is no room left towards minus, so no command may be sent.
    QTest::newRow("continuous X- at the edge")
        << with(jog(xMinus, 0, 0, 20), film) << Kind::OutOfArea << "";
    // The head stands at X -3 and moves towards plus, so the distance is 200 - (-3) = 203.
    QTest::newRow("continuous X- from outside the area goes back in")
        << with(jog(xPlus, 0, -3, 20), film) << Kind::Send << "$J=G21G91X203.000Y0.000F2000";
    // The room would be 200 - 205 = -5. Sending that would drive the head against the button's
    // direction, so the jog is refused.
    QTest::newRow("continuous X+ past the edge never runs back")
        << with(jog(xPlus, 0, 205, 20), film) << Kind::OutOfArea << "";
    // Cutting the target off at 0 would give 0 - (-3) = +3, a move to the right for a press to the
    // left.
    QTest::newRow("step X- below zero never runs back")
        << with(jog(xMinus, 10, -3, 20), laser) << Kind::OutOfArea << "";
    // 195 + 10 = 205 is cut to 200, which leaves a step of 5.
    QTest::newRow("step Y+ clamped at the edge")
        << with(jog(yPlus, 10, 0, 195), laser) << Kind::Send << "$J=G21G91X0Y5F3000";
    // Each axis is limited on its own: X can go only 5 to reach 0, while Y takes its full 10.
    QTest::newRow("step inside the area")
        << with(jog(QVector3D(-1, 1, 0), 10, 5, 100), laser) << Kind::Send << "$J=G21G91X-5Y10F3000";
    // 123.45 becomes 123.5. The travel is raised to 400 so that the edge plays no part.
    QTest::newRow("step with four significant digits")
        << with(jog(xPlus, 123.45, 0, 0), wide) << Kind::Send << "$J=G21G91X123.5Y0F3000";
    // -90 - 30 = -120 is cut to -100, so the step is -10.
    QTest::newRow("step on a centred area")
        << with(jog(xMinus, 30, -90, 0), centred) << Kind::Send << "$J=G21G91X-10Y0F3000";
    // From -90 to the edge at 100 is 190.
    QTest::newRow("continuous on a centred area")
        << with(jog(xPlus, 0, -90, 0), centred) << Kind::Send << "$J=G21G91X190.000Y0.000F3000";
    // Continuous Z does not run to an edge: it gets a fixed distance, 10 over serial and 1 over
    // Wi-Fi.
    QTest::newRow("continuous Z over serial")
        << with(jog(zPlus, 0, 50, 50), serialZ) << Kind::Send << "$J=G21G91X0.000Y0.000Z10.000F3000";
    // The Wi-Fi form differs in word order, spacing and decimals, so the two texts cannot be
    // swapped.
    QTest::newRow("continuous X+ over Wi-Fi")
        << with(jog(xPlus, 0, 50, 20), wifiZ) << Kind::Send << "$J=G91 G21 F3000 X150 Y0 Z0";
    QTest::newRow("continuous Z over Wi-Fi")
        << with(jog(zPlus, 0, 50, 20), wifiZ) << Kind::Send << "$J=G91 G21 F3000 X0 Y0 Z1";
    // A step ends by itself, so releasing the button needs no action. A continuous jog would go on
    // to the edge, so it must be cancelled; the command stays empty and the caller has to act on
    // the kind.
    QTest::newRow("step mode, nothing held") << jog(QVector3D(), 10, 50, 50) << Kind::Nothing << "";
    QTest::newRow("continuous, last button released")
        << jog(QVector3D(), 0, 50, 50) << Kind::CancelJog << "";
}

void tst_Controls::jogStep()
{
    QFETCH(JogCommand::Input, input);
    QFETCH(JogCommand::Action::Kind, kind);
    QFETCH(QString, command);
    const JogCommand::Action action = JogCommand::jogStep(input);
    QCOMPARE(action.kind, kind);
    QCOMPARE(action.command, command);
}

void tst_Controls::returnPointList_data()
{
    QTest::addColumn<HomingPlan::HomingAxes>("axes");
    QTest::addColumn<QStringList>("commands");

    // The order is Z axis present, home X, home Y, home Z. Row names give the first flag before
    // the comma and the homed axes after it.
    auto axes = [](bool z, bool x, bool y, bool hz) { return HomingPlan::HomingAxes{z, x, y, hz}; };
    const QString z0 = "G92X0Y0Z0", xy0 = "G92X0Y0";
    // The first G92 makes the homed corner zero, the G1 moves to the middle, and the second G92
    // makes that point zero before G28.1 stores it. Swapping these steps would store another
    // place.
    QTest::newRow("Z, all axes") << axes(true, true, true, true)
                                 << QStringList{"$H", z0, "G1X198Y148Z0F4000", z0, "G28.1"};
    QTest::newRow("Z, X Y") << axes(true, true, true, false)
                            << QStringList{"$HX", "$HY", z0, "G1X198Y148Z0F4000", z0, "G28.1"};
    // Z is homed before X here, and before Y in the matching Y row.
    QTest::newRow("Z, X Z") << axes(true, true, false, true)
                            << QStringList{"$HZ", "$HX", z0, "G1X198Y0Z0F4000", z0, "G28.1"};
    QTest::newRow("Z, X") << axes(true, true, false, false)
                          << QStringList{"$HX", z0, "G1X198Y0Z0F4000", z0, "G28.1"};
    QTest::newRow("Z, Y Z") << axes(true, false, true, true)
                            << QStringList{"$HZ", "$HY", z0, "G1X0Y148Z0F4000", z0, "G28.1"};
    QTest::newRow("Z, Y") << axes(true, false, true, false)
                          << QStringList{"$HY", z0, "G1X0Y148Z0F4000", z0, "G28.1"};
    // Without X or Y homed there is no move to the middle, so one G92 is enough.
    QTest::newRow("Z, Z") << axes(true, false, false, true) << QStringList{"$HZ", z0, "G28.1"};
    QTest::newRow("Z, none") << axes(true, false, false, false) << QStringList{z0, "G28.1"};
    QTest::newRow("X Y") << axes(false, true, true, true)
                         << QStringList{"$H", xy0, "G1X198Y148F4000", xy0, "G28.1"};
    QTest::newRow("X") << axes(false, true, false, false)
                       << QStringList{"$HX", xy0, "G1X198Y0F4000", xy0, "G28.1"};
    // The home Z flag is set, but without a Z axis no $HZ and no Z word may appear.
    QTest::newRow("Y") << axes(false, false, true, true)
                       << QStringList{"$HY", xy0, "G1X0Y148F4000", xy0, "G28.1"};
    QTest::newRow("none") << axes(false, false, false, false) << QStringList{xy0, "G28.1"};
}

void tst_Controls::returnPointList()
{
    QFETCH(HomingPlan::HomingAxes, axes);
    QFETCH(QStringList, commands);
    // With these limits the middle is half the travel less the second value: 400 / 2 - 2 = 198 and
    // 300 / 2 - 2 = 148.
    const HomingPlan::GrblLimits limits{3, 2, 400, 300};
    QCOMPARE(HomingPlan::returnPointList(axes, limits), commands);
}

void tst_Controls::returnPointFollowsHomingDirection()
{
    QCOMPARE(HomingPlan::returnPointX({3, 2, 400, 300}), 198.0);
    // The first limit acts as bits, bit 0 for X and bit 1 for Y. A set bit gives a positive return
    // point; 1 leaves the Y bit clear, so Y becomes -(150 - 2) = -148.
    QCOMPARE(HomingPlan::returnPointY({1, 2, 400, 300}), -148.0);
    // With no bit set X is negative too: -(100 - 1.5) = -98.5.
    QCOMPARE(HomingPlan::returnPointX({0, 1.5, 200, 200}), -98.5);
}

void tst_Controls::automaticHoming_data()
{
    QTest::addColumn<MachineType>("machineType");
    QTest::addColumn<bool>("onlyHomeXY");
    QTest::addColumn<int>("originButton");
    QTest::addColumn<QStringList>("commands");

    // The 1.5 in the expected G92 equals the second limit passed in automaticHoming().
    QTest::newRow("W2") << MachineType::W2 << false << 1
                        << QStringList{"$H", "G92 X1.5 Y1.5", "G90 X10 Y300 F6000"};
    QTest::newRow("W2, X and Y only") << MachineType::W2 << true << 1
                                      << QStringList{"$HX", "$HY", "G92 X1.5 Y1.5", "G90 X10 Y300 F6000"};
    QTest::newRow("Skink") << MachineType::Skink << false << 5
                           << QStringList{"$H", "G92 X1.5 Y0 Z0", "G90G1X200F4000", "G92X0Y0Z0"};
    // Homing X and Y only means $HX alone on this machine type, while W2 sends $HX and $HY.
    QTest::newRow("Skink, X and Y only") << MachineType::Skink << true << 5
                                         << QStringList{"$HX", "G92 X1.5 Y0 Z0", "G90G1X200F4000", "G92X0Y0Z0"};
}

void tst_Controls::automaticHoming()
{
    QFETCH(MachineType, machineType);
    QFETCH(bool, onlyHomeXY);
    QFETCH(int, originButton);
    QFETCH(QStringList, commands);
    const auto homing = HomingPlan::automaticHoming(machineType, onlyHomeXY, {3, 1.5, 400, 300});
    QCOMPARE(homing.commands, commands);
    QCOMPARE(homing.originButton, originButton);
}

void tst_Controls::padHome_data()
{
    QTest::addColumn<MachineType>("machineType");
    QTest::addColumn<int>("workMode");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QStringList>("commands");

    const QStringList gantry{"F3000", "$HX", "$HY", "G28", "G92X0Y0"};
    QTest::newRow("W1") << MachineType::W1 << 1 << false << gantry;
    QTest::newRow("W2MAX") << MachineType::W2MAX << 0 << false << gantry;
    QTest::newRow("YQB") << MachineType::YQB << 2 << false << QStringList{"$H"};
    QTest::newRow("N8 film") << MachineType::N8 << 0 << false << QStringList{"F3000", "$HZ", "$HX"};
    // The order matters: the head moves to X105 Y40 before $HZ~ runs, and the origin is set again
    // after G28.
    QTest::newRow("N8 laser") << MachineType::N8 << 2 << false
                              << QStringList{"F3000", "$HX", "$HY", "G92X0Y0", "G90G1X105Y40", "$HZ~", "G28",
                                             "G92X0Y0"};
    // No mode chosen yields no commands and no automatic homing, so the button does nothing.
    QTest::newRow("N8 without mode") << MachineType::N8 << -1 << false << QStringList();
    // The list is empty here as well, but the flag tells the caller to use automaticHoming()
    // instead. Callers must look at the flag before the list.
    QTest::newRow("Default") << MachineType::Default << 1 << true << QStringList();
}

void tst_Controls::padHome()
{
    QFETCH(MachineType, machineType);
    QFETCH(int, workMode);
    QFETCH(bool, automatic);
    QFETCH(QStringList, commands);
    const HomingPlan::PadHome home = HomingPlan::padHome(machineType, workMode);
    QCOMPARE(home.useAutomaticHoming, automatic);
    QCOMPARE(home.commands, commands);
}

void tst_Controls::fixedMoves()
{
    // G91 makes the Y move relative. G90 must come last, or later absolute coordinates would be
    // taken as distances.
    QCOMPARE(HomingPlan::filmHandBack(200, 50), (QStringList{"G90G1Z0F1000", "G91G1Y160F1500", "G90"}));
    QCOMPARE(HomingPlan::filmHandBack(200, 12.5).last(), QStringLiteral("G90"));
    QCOMPARE(HomingPlan::safePosition(true), (QStringList{"G1X0Y0Z0F4000", "G92X0Y0Z0", "G28.1"}));
    QCOMPARE(HomingPlan::safePosition(false), (QStringList{"G1X0Y0F4000", "G92X0Y0", "G28.1"}));
    QCOMPARE(HomingPlan::zFocusList(), (QStringList{"$HZ", "G92Z0", "G28.1", "G90"}));
    // The Wi-Fi text is a single string joined by line breaks, and it leaves out the closing G90
    // of the list.
    QCOMPARE(HomingPlan::zFocusWifiText(), QStringLiteral("$HZ\nG92Z0\nG28.1"));
}

void tst_Controls::framePreviewTracesTheFrame_data()
{
    QTest::addColumn<int>("repeats");
    QTest::newRow("serial") << FramePreview::kSerialRepeats;
    QTest::newRow("Wi-Fi") << FramePreview::kWifiRepeats;
}

void tst_Controls::framePreviewTracesTheFrame()
{
    QFETCH(int, repeats);
    const FramePreview::Result result = FramePreview::previewList(framedJob(4), 6000, repeats);
    QVERIFY(result.ok);
    // The S word is dropped and the space before it stays: ";G1 X40 Y0 S500" becomes "G1 X40 Y0 ".
    const QStringList edges{"G1 X40 Y0 ", "G1 X40 Y30 ", "G1 X0 Y30 ", "G1 X0 Y0 "};
    // The travel to the start corner comes before the preview speed F6000. The M4 line of the job
    // must not be passed on, as tracing is done without the laser.
    const QStringList head = QStringList{";", "G90", ";", "F3000", "G1 X0 Y0 ", "F6000"} + edges;
    QCOMPARE(result.commands.mid(0, head.size()), head);
    // The head already holds one trace and the repeats come on top: with repeats at 2 the list has
    // 10 + 8 = 18 commands.
    QCOMPARE(result.commands.size(), head.size() + 4 * repeats);
    QCOMPARE(result.commands.mid(result.commands.size() - 4), edges);
    QVERIFY(!result.commands.contains(QString()));
}

void tst_Controls::framePreviewRefusesJobsWithoutFrame_data()
{
    QTest::addColumn<QList<QString>>("lines");
    QTest::newRow("uncommented move first") << QList<QString>{";engrave_start", "G90", "G1 X5 Y5", ";M5"};
    // A frame with three edges is not closed, so it is refused as a whole.
    QTest::newRow("three edges") << framedJob(3);
    // Neither a commented move nor an M5 ends the search here, so it has to stop at the end of the
    // list.
    QTest::newRow("no frame, no M5") << QList<QString>{"G90", "G0 X1 Y1", "M3 S100", "G0 X2", "G0 X3"};
    QTest::newRow("nothing") << QList<QString>{};
}

void tst_Controls::framePreviewRefusesJobsWithoutFrame()
{
    QFETCH(QList<QString>, lines);
    const FramePreview::Result result = FramePreview::previewList(lines, 6000, 2);
    QVERIFY(!result.ok);
    // A refusal leaves no commands behind, so a caller cannot send half a frame.
    QVERIFY(result.commands.isEmpty());
}

void tst_Controls::laserPower_data()
{
    QTest::addColumn<float>("s");
    QTest::addColumn<int>("workMode");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("wifi");

    QTest::newRow("glue removal") << 100.f << 1 << "M3 S100" << "M3S100";
    // Over serial, modes 0 and -1 give M5 whatever the power. The Wi-Fi command takes no mode and
    // follows the power alone.
    QTest::newRow("film cutting keeps the laser off") << 100.f << 0 << "M5" << "M3S100";
    QTest::newRow("no mode yet") << 100.f << -1 << "M5" << "M3S100";
    QTest::newRow("custom engraving") << 500.f << 2 << "M3 S500" << "M3S500";
    QTest::newRow("no power") << 0.f << 1 << "M5" << "M5";
    // 84.15 has no exact float value; six significant digits hide the error that more digits would
    // show.
    QTest::newRow("six significant digits") << 84.15f << 2 << "M3 S84.15" << "M3S84.15";
}

void tst_Controls::laserPower()
{
    QFETCH(float, s);
    QFETCH(int, workMode);
    QFETCH(QString, serial);
    QFETCH(QString, wifi);
    QCOMPARE(LaserPower::serialLine(s, workMode), serial);
    QCOMPARE(LaserPower::wifiCommand(s), wifi);
}

void tst_Controls::controlStates_data()
{
    // A control has three possible outcomes: on, off, or absent from the result. Absent means the
    // caller leaves the widget as it is, so it must not be treated as off.
    QTest::addColumn<ControlStates::Input>("input");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("untouched");
    QTest::addColumn<bool>("notConnected");

    ControlStates::Input none;
    QTest::newRow("no link")
        << none << QStringList{"grpJog", "grpSpindle_2"}
        << QStringList{"grpState", "grpControl", "widgetSpindle", "cmdCommandSend", "widgetJog", "groupBox_3",
                       "cboCommand", "cmdFileSend", "cmdFilePreView", "cmdFilePause", "cmdFileAbort", "mnuRecent"}
        << QStringList{"btn_sdCardEngraving"} << true;

    // A single line does not count as a program: sending and preview stay off, while ten lines
    // switch them on in the next row.
    QTest::newRow("serial, idle, one line")
        << serial(1) << QStringList{"grpControl", "cmdHome", "cmdFileOpen", "mnuRecent", "widget_2"}
        << QStringList{"cmdFileSend", "cmdFilePreView", "cmdFileReset", "actFileSaveAs", "cmdFilePause"}
        << QStringList{"tab_2"} << false;

    QTest::newRow("serial, idle, program")
        << serial() << QStringList{"cmdFileSend", "cmdFilePreView", "cmdFileReset", "actFileSaveAs", "grpJog"}
        << QStringList{"cmdFilePause", "cmdFileAbort", "btn_sdCardPause", "btn_sdCardStop"} << QStringList()
        << false;

    // A busy machine blocks sending only; the preview button stays on.
    ControlStates::Input running = serial();
    running.machineIdle = false;
    QTest::newRow("serial, program, machine not idle")
        << running << QStringList{"cmdFilePreView", "cmdFileReset"} << QStringList{"cmdFileSend"}
        << QStringList() << false;

    ControlStates::Input noRecent = serial();
    noRecent.hasRecentFiles = false;
    QTest::newRow("serial, no recent files") << noRecent << QStringList() << QStringList{"mnuRecent"}
                                             << QStringList() << false;

    ControlStates::Input streaming = serial();
    streaming.sending = true;
    QTest::newRow("serial, streaming")
        << streaming
        << QStringList{"cmdFilePause", "cmdFileAbort", "btn_sdCardPause", "btn_sdCardStop", "widgetJog",
                       "groupBox_3", "cmdUnlock", "cmdSpindle", "toolBtn_laser", "grpControl"}
        << QStringList{"cmdFileSend", "cmdFileReset", "cmdFilePreView", "grpJog", "grpSpindle_2",
                       // nothing may load another program, zero the axes or switch the mode
                       "cmdHome", "cmdTouch", "cmdZeroXY", "cmdZeroZ", "cmdRestoreOrigin", "cmdSafePosition",
                       "cmdFileOpen", "cmdFileOpenPicture", "actFileNew", "actFileOpen_nc", "actionOpen_dxf",
                       "actionOpen_svg", "actionMachineSeeting", "mnuRecent", "widget_2"}
        << QStringList() << false;

    // A command list can be paused but not aborted, and homing and opening files stay available,
    // unlike during streaming.
    ControlStates::Input commandList = serial();
    commandList.commandListMode = true;
    QTest::newRow("serial, command list")
        << commandList << QStringList{"cmdFilePause", "cmdFilePreView", "cmdHome", "cmdFileOpen", "widgetJog"}
        << QStringList{"cmdFileAbort", "cmdFileSend", "cmdFileReset", "grpJog", "grpSpindle_2"} << QStringList()
        << false;

    // Streaming or a command list alone leaves widgetJog on. Both together switch it off, so the
    // rule cannot be built by looking at one flag.
    ControlStates::Input both = streaming;
    both.commandListMode = true;
    QTest::newRow("serial, streaming and command list")
        << both << QStringList{"cmdFilePause", "cmdFileAbort", "grpControl"}
        << QStringList{"widgetJog", "groupBox_3", "widgetUserCommands", "widget_preView", "cmdUnlock",
                       "cmdSpindle", "toolBtn_laser", "cmdHome"}
        << QStringList() << false;

    // Only the command box goes off; the send button next to it stays on.
    ControlStates::Input keyboard = serial();
    keyboard.keyboardControl = true;
    QTest::newRow("serial, keyboard control") << keyboard << QStringList{"cmdCommandSend"}
                                              << QStringList{"cboCommand"} << QStringList() << false;

    // On the edit tab the layout counts instead of the program: there are no program lines, yet a
    // selected item allows the preview. Sending needs more than one item.
    ControlStates::Input editOne = serial(0);
    editOne.tab = ControlStates::EditTab;
    editOne.layoutItems = 1;
    editOne.layoutHasSelection = true;
    QTest::newRow("edit tab, one item")
        << editOne << QStringList{"cmdFilePreView", "tab_2", "widget_2"}
        << QStringList{"cmdFileSend", "actFileSaveAs", "cmdFileReset"} << QStringList() << false;

    // Copied from the row input above, so changes to editOne carry over into this and the edit-tab
    // inputs after it.
    ControlStates::Input editTwo = editOne;
    editTwo.layoutItems = 2;
    editTwo.layoutHasSelection = false;
    QTest::newRow("edit tab, two items, none selected")
        << editTwo << QStringList{"cmdFileSend", "actFileSaveAs"} << QStringList{"cmdFilePreView"}
        << QStringList() << false;

    ControlStates::Input editSending = editTwo;
    editSending.sending = true;
    QTest::newRow("edit tab, streaming") << editSending << QStringList()
                                         << QStringList{"tab_2", "widget_2", "cmdFileSend"} << QStringList()
                                         << false;

    // An open calibration panel locks widget_2 but not the tab itself; streaming locks both.
    ControlStates::Input editCalibrating = editTwo;
    editCalibrating.distortionPanelOpen = true;
    QTest::newRow("edit tab, calibration panel open")
        << editCalibrating << QStringList{"tab_2"} << QStringList{"widget_2"} << QStringList() << false;

    // Without a layout there is nothing to judge by, so these names must be missing from the
    // result.
    ControlStates::Input editNoLayout = editTwo;
    editNoLayout.layoutExists = false;
    QTest::newRow("edit tab, no layout") << editNoLayout << QStringList{"tab_2"} << QStringList()
                                         << QStringList{"cmdFileSend", "actFileSaveAs", "widget_2"} << false;

    // Over Wi-Fi cmdFileSend stays off even with a program loaded and the machine idle;
    // btn_sdCardEngraving is on instead.
    ControlStates::Input wifi;
    wifi.wifiConnected = true;
    wifi.programLines = 10;
    wifi.machineIdle = true;
    QTest::newRow("Wi-Fi, idle")
        << wifi
        << QStringList{"grpState", "grpControl", "widgetJog", "cmdFilePreView", "cmdHome", "mnuRecent",
                       "btn_sdCardEngraving", "cmdFileReset", "widget_2"}
        << QStringList{"cmdFileSend", "cmdFilePause", "cmdFileAbort", "btn_sdCardPause", "btn_sdCardStop"}
        << QStringList{"actFileSaveAs", "tab_2"} << false;

    // A job on the SD card closes the same kind of controls as streaming does, while pause and
    // abort come on.
    ControlStates::Input sdJob = wifi;
    sdJob.sdJobRunning = true;
    QTest::newRow("Wi-Fi, SD-card job")
        << sdJob << QStringList{"cmdFilePause", "cmdFileAbort", "btn_sdCardPause", "btn_sdCardStop", "grpControl"}
        << QStringList{"cmdFileSend", "cmdFilePreView", "btn_sdCardEngraving", "cmdHome", "cmdZeroXY",
                       "actFileOpen_nc", "widget_2", "grpJog", "cmdFileReset"}
        << QStringList() << false;
}

void tst_Controls::controlStates()
{
    QFETCH(ControlStates::Input, input);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, untouched);
    QFETCH(bool, notConnected);

    const ControlStates::Result result = ControlStates::compute(input);
    // The fallback is the opposite of what is expected, false here and true below, so a name
    // missing from the result fails instead of passing by accident.
    for (const QString &name : enabled)
        QVERIFY2(result.enabled.value(name, false), qPrintable(name + " should be enabled"));
    for (const QString &name : disabled)
        QVERIFY2(!result.enabled.value(name, true), qPrintable(name + " should be disabled"));
    for (const QString &name : untouched)
        QVERIFY2(!result.enabled.contains(name), qPrintable(name + " should be left alone"));
    QCOMPARE(result.notConnected, notConnected);
}

void tst_Controls::previewButtonRule()
{
    // The function returns the button state and sets apply to say whether that state should be
    // used at all.
    bool apply = false;
    ControlStates::Input input = serial();
    QVERIFY(ControlStates::previewButtonEnabled(input, &apply));
    QVERIFY(apply);

    // Port open and Wi-Fi up: the serial rule decides.
    input.wifiConnected = true;
    // Streaming has to switch the button off even though Wi-Fi is up as well.
    input.sending = true;
    QVERIFY(!ControlStates::previewButtonEnabled(input, &apply));

    // Starts from a fresh input, since portOpen and sending would otherwise still be set and the
    // serial rule would decide again.
    input = ControlStates::Input();
    input.wifiConnected = true;
    input.programLines = 5;
    QVERIFY(ControlStates::previewButtonEnabled(input, &apply));

    // With neither link the five program lines are not enough.
    input.wifiConnected = false;
    QVERIFY(!ControlStates::previewButtonEnabled(input, &apply));

    // On this tab the rule does not apply, so only the flag is checked and the returned state is
    // ignored.
    input.tab = 2;
    ControlStates::previewButtonEnabled(input, &apply);
    QVERIFY(!apply);
}

void tst_Controls::windowTitle_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    // With no file the separator is left out too, so the title is just the application name.
    QTest::newRow("no file") << "" << "Fenlow";
    // Only the last part of the path is shown.
    QTest::newRow("path") << "/home/u/jobs/a.nc" << "a.nc - Fenlow";
    QTest::newRow("bare name") << "a.nc" << "a.nc - Fenlow";
}

void tst_Controls::windowTitle()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QCOMPARE(ControlStates::windowTitle(file, QStringLiteral("Fenlow")), title);
}

// Returns the number of failed tests. main adds it to the other groups' counts, so zero means that
// all groups passed.
int runControlsTests(int argc, char **argv)
{
    tst_Controls test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_controls.moc"
