/*
 * Checks how lines from a GRBL machine are classified and parsed, which setting values are kept or
 * refused, and which commands follow from a status report. Most tests come in pairs: a _data slot
 * fills a table, and the slot of the same name runs once per row and reads the columns by name.
 * Small helpers turn optional or differently typed results into text or double, so that one column
 * can express a value as well as its absence. The objects under test are local to the test
 * functions, so no row depends on the one before.
 */
#include "grblprotocol.h"
#include "grblreplies.h"
#include "grblsettingsmirror.h"
#include "abortfollowup.h"
#include "laserfollow.h"

#include <QtTest>

using namespace GrblProtocol;

// Qt Test finds the tests through the meta-object: private slots run in the order declared here,
// and a slot ending in _data supplies the rows of its partner instead of running as a test. A test
// that is not declared as a slot here does not run.
class tst_Replies : public QObject
{
    Q_OBJECT

private slots:
    void ipLine_data();
    void ipLine();
    void settingReplyClass();

    void statusReport_data();
    void statusReport();

    void settingReply_data();
    void settingReply();
    void mirrorStoresItsKeys_data();
    void mirrorStoresItsKeys();
    void mirrorKeepsValuesWithoutNumber();
    void mirrorRefusesWhatNoMachineHas_data();
    void mirrorRefusesWhatNoMachineHas();

    void banner_data();
    void banner();
    void identificationQueries();

    void laserFollowWants_data();
    void laserFollowWants();
    void laserFollowAsksOncePerChange();

    void abortFollowUp_data();
    void abortFollowUp();
};


void tst_Replies::ipLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("ip");
    QTest::newRow("module address") << "192.168.4.1" << true;
    QTest::newRow("edges") << "0.0.0.255" << true;
    QTest::newRow("part above 255") << "256.1.1.1" << false;
    QTest::newRow("three parts") << "192.168.4" << false;
    QTest::newRow("leading text") << "IP 192.168.4.1" << false;
    QTest::newRow("trailing text") << "192.168.4.1:80" << false;
    // In a regular expression a closing dollar sign also matches just before a final line feed, so
    // a pattern that ends that way would let this line through.
    QTest::newRow("trailing line feed") << "192.168.4.1\n" << false;
    QTest::newRow("trailing carriage return") << "192.168.4.1\r" << false;
}

void tst_Replies::ipLine()
{
    QFETCH(QString, line);
    QFETCH(bool, ip);
    QCOMPARE(GrblReplies::isIpLine(line), ip);
}

// A setting reply needs more than a dollar sign somewhere: the unlock message contains $H and $X
// and is still refused. The key may hold letters, as in $ESP100.
void tst_Replies::settingReplyClass()
{
    QVERIFY(GrblReplies::isSettingReply(QStringLiteral("$130=200.000")));
    QVERIFY(GrblReplies::isSettingReply(QStringLiteral("$ESP100=Brooklyn")));
    QVERIFY(!GrblReplies::isSettingReply(QStringLiteral("[MSG:'$H'|'$X' to unlock]")));
    QVERIFY(!GrblReplies::isSettingReply(QStringLiteral("ok")));
}

void tst_Replies::statusReport_data()
{
    QTest::addColumn<QString>("line");
    // An input to parse() and not an expectation: the same three numbers are read differently
    // depending on whether the machine has a Z axis.
    QTest::addColumn<bool>("hasZ");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("machine");   // "x y z", empty when absent
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("feedPower"); // "feed power", empty when absent

    QTest::newRow("with Z")
        << "<Idle|MPos:10.000,20.000,0.000|FS:0,0|WCO:5.000,5.000,0.000>" << true
        << int(StateIdle) << "10 20 0" << "5 5 0" << "0 0";
    // Without a Z axis the third number is dropped and z reads 0, so MPos:10,20,3 gives "10 20 0".
    QTest::newRow("without Z, three numbers") << "<Run|MPos:10,20,3|FS:1500,300>" << false
        << int(StateRun) << "10 20 0" << "" << "1500 300";
    QTest::newRow("without Z, two numbers") << "<Jog|MPos:10.000,20.000|FS:0,0>" << false
        << int(StateJog) << "10 20 0" << "" << "0 0";
    // Fields are found by their names, not their places: WCO comes before MPos here, and Bf, Ln
    // and Ov are passed over.
    QTest::newRow("fields in other order, extra fields")
        << "<Hold:0|WCO:1,2,3|Bf:15,128|Ln:7|FS:100,0|Ov:100,100,100|MPos:4,5,6>" << true
        << int(StateHold0) << "4 5 6" << "1 2 3" << "100 0";
    QTest::newRow("door open") << "<Door:1|MPos:0,0,0>" << true << int(StateDoor1)
        << "0 0 0" << "" << "";
    // An unknown state word costs only the state; position, feed and power of the same line are
    // still read.
    QTest::newRow("unknown state word") << "<Sleep|MPos:1,2,3|FS:0,0>" << true
        << int(StateUnknown) << "1 2 3" << "" << "0 0";
    // With a Z axis two numbers are an incomplete position, which counts as absent and is not
    // filled up with a zero. The complete WCO of the same line is kept.
    QTest::newRow("two numbers on a Z machine") << "<Idle|MPos:1,2|FS:0,0|WCO:5,5,0>" << true
        << int(StateIdle) << "" << "5 5 0" << "0 0";
    // A broken number voids the field it stands in, not the report: the state is still Idle.
    QTest::newRow("garbled numbers") << "<Idle|MPos:1,x,3|FS:a,b|WCO:,,>" << true
        << int(StateIdle) << "" << "" << "";
    // The closing bracket is missing and MPos has one number of three. The state is already
    // complete and is reported; the position is not.
    QTest::newRow("cut short") << "<Alarm|MPos:1.0" << true << int(StateAlarm) << ""
                               << "" << "";
    QTest::newRow("bare bracket") << "<" << false << int(StateUnknown) << "" << "" << "";
    // Words such as nan and inf can come out of a text-to-number conversion as valid doubles, so a
    // field holding one has to count as absent. For FS one such word drops feed and power
    // together.
    QTest::newRow("not a number") << "<Idle|MPos:nan,inf,-inf|FS:nan,0|WCO:0,-inf,0>" << true
        << int(StateIdle) << "" << "" << "";
    QTest::newRow("one axis not a number") << "<Idle|MPos:1,NaN|WCO:INF,2>" << false
        << int(StateIdle) << "" << "" << "";
}

// Gives an empty string for absent axes, which compares equal to the "" in the table. Trailing
// zeros vanish in the formatting, so 10.000 in a line is expected as 10.
static QString axesText(const std::optional<AxisValues> &axes)
{
    return axes ? QStringLiteral("%1 %2 %3").arg(axes->x).arg(axes->y).arg(axes->z) : QString();
}

void tst_Replies::statusReport()
{
    QFETCH(QString, line);
    QFETCH(bool, hasZ);
    const StatusReportLine report = StatusReportLine::parse(line, hasZ);
    // QTEST takes the type of its first argument as the type of the column, so the two must match
    // exactly. This is why enum values are cast to int in the tables.
    QTEST(report.state, "state");
    QTEST(axesText(report.machinePosition), "machine");
    QTEST(axesText(report.workOffset), "offset");
    // Feed and power are joined as the report's own text, and a single flag covers both, so the
    // column is either two numbers or empty.
    QTEST(report.hasFeedAndPower ? report.feedText + ' ' + report.powerText : QString(), "feedPower");
}

void tst_Replies::settingReply_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("number");   // empty: none
    QTest::newRow("travel") << "$130=400.000" << "$130" << "400.000" << "400";
    QTest::newRow("negative") << "$27=-1.5" << "$27" << "-1.5" << "-1.5";
    // The number is picked out of the text around it, giving 255, while the value text keeps the
    // whole "S255 (max)".
    QTest::newRow("number in text") << "$30=S255 (max)" << "$30" << "S255 (max)" << "255";
    // The key ends at the first equals sign and the value starts after the last one, so "my"
    // belongs to neither.
    QTest::newRow("value after the last =") << "$ESP100=my=net" << "$ESP100" << "net" << "";
    QTest::newRow("no number") << "$31=abc" << "$31" << "abc" << "";
    // A line without an equals sign becomes the key as a whole, with an empty value and no number.
    QTest::newRow("no =") << "$$" << "$$" << "" << "";
}

void tst_Replies::settingReply()
{
    QFETCH(QString, line);
    const SettingReply reply = SettingReply::parse(line);
    QTEST(reply.key, "key");
    QTEST(reply.valueText, "value");
    QTEST(reply.number ? QString::number(*reply.number) : QString(), "number");
}

void tst_Replies::mirrorStoresItsKeys_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("stored");
    // Masks are whole numbers and are cut, not rounded: 7.9 is stored as 7.
    QTest::newRow("$3 truncated") << "$3=7.9" << int(GrblSettingsMirror::DirectionInvertMask) << 7.0;
    QTest::newRow("$23") << "$23=3" << int(GrblSettingsMirror::HomingDirectionMask) << 3.0;
    QTest::newRow("$27") << "$27=1.25" << int(GrblSettingsMirror::HomingPullOff) << 1.25;
    QTest::newRow("$30") << "$30=255" << int(GrblSettingsMirror::LaserPowerMax) << 255.0;
    QTest::newRow("$31") << "$31=5" << int(GrblSettingsMirror::LaserPowerMin) << 5.0;
    QTest::newRow("$32") << "$32=1" << int(GrblSettingsMirror::LaserMode) << 1.0;
    QTest::newRow("$110") << "$110=5000.000" << int(GrblSettingsMirror::MaxRateX) << 5000.0;
    QTest::newRow("$130") << "$130=400.000" << int(GrblSettingsMirror::TravelX) << 400.0;
    QTest::newRow("$131") << "$131=300.5" << int(GrblSettingsMirror::TravelY) << 300.5;
    // $100 is a proper setting reply that the mirror does not keep, so store() answers None. The
    // 0.0 is a filler that is not compared.
    QTest::newRow("not a mirror key") << "$100=80" << int(GrblSettingsMirror::None) << 0.0;
}

// Brings the getters to one type, so that a single table column can hold masks, rates and lengths.
// A key without a getter gives 0, which is why a test must not take the result for None as a
// stored value.
static double mirrorValue(const GrblSettingsMirror &mirror, int key)
{
    switch (key) {
    case GrblSettingsMirror::DirectionInvertMask: return mirror.directionInvertMask();
    case GrblSettingsMirror::HomingDirectionMask: return mirror.homingDirectionMask();
    case GrblSettingsMirror::HomingPullOff: return mirror.homingPullOff();
    case GrblSettingsMirror::LaserPowerMax: return mirror.laserPowerMax();
    case GrblSettingsMirror::LaserPowerMin: return mirror.laserPowerMin();
    case GrblSettingsMirror::LaserMode: return mirror.laserMode();
    case GrblSettingsMirror::MaxRateX: return mirror.maxRateX();
    case GrblSettingsMirror::TravelX: return mirror.travelX();
    case GrblSettingsMirror::TravelY: return mirror.travelY();
    }
    return 0;
}

void tst_Replies::mirrorStoresItsKeys()
{
    QFETCH(QString, line);
    QFETCH(int, key);
    QFETCH(double, stored);
    GrblSettingsMirror mirror;
    QCOMPARE(int(mirror.store(SettingReply::parse(line))), key);
    if (key != GrblSettingsMirror::None)
        QCOMPARE(mirrorValue(mirror, key), stored);
}

void tst_Replies::mirrorKeepsValuesWithoutNumber()
{
    GrblSettingsMirror mirror;
    // A fresh machine's values until it answers.
    QCOMPARE(mirror.laserPowerMax(), 1000.0f);
    QCOMPARE(mirror.maxRateX(), 12000);
    QCOMPARE(mirror.travelX(), 200.0f);
    QCOMPARE(mirror.travelY(), 200.0f);
    // At the starting values 10 percent of 1000 is 100, so the lowest power adds nothing yet.
    QCOMPARE(mirror.laserPower(10), 100.0f);

    // An empty value and a word both parse without a number; store() then answers None and the
    // travel stays at 200.
    QCOMPARE(mirror.store(SettingReply::parse(QStringLiteral("$130="))), GrblSettingsMirror::None);
    QCOMPARE(mirror.store(SettingReply::parse(QStringLiteral("$130=abc"))), GrblSettingsMirror::None);
    QCOMPARE(mirror.travelX(), 200.0f);

    mirror.store(SettingReply::parse(QStringLiteral("$30=255")));
    mirror.store(SettingReply::parse(QStringLiteral("$31=5")));
    // The percentage runs between lowest and highest power: 5 + (255 - 5) * 10 / 100 = 30. Taking
    // 10 percent of the highest power alone would give 25.5.
    QCOMPARE(mirror.laserPower(10), 30.0f);
}

void tst_Replies::mirrorRefusesWhatNoMachineHas_data()
{
    // The key names the setting whose earlier value must survive. What store() returns for these
    // lines is None in each row.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("key");
    // A 1 with forty zeros is 1e40: finite as a double, but beyond the largest float, about
    // 3.4e38, so storing it as a float would not give a finite value.
    const QString forty(40, QLatin1Char('0'));
    QTest::newRow("1e40 travel") << "$130=1" + forty << int(GrblSettingsMirror::TravelX);
    // With 400 zeros the value exceeds even a double, whose limit is about 1.8e308.
    QTest::newRow("infinite travel") << "$131=1" + QString(400, QLatin1Char('0')) + ".000"
                                     << int(GrblSettingsMirror::TravelY);
    QTest::newRow("NaN travel") << "$130=nan" << int(GrblSettingsMirror::TravelX);
    QTest::newRow("zero travel") << "$131=0.000" << int(GrblSettingsMirror::TravelY);
    QTest::newRow("negative travel") << "$130=-400.000" << int(GrblSettingsMirror::TravelX);
    QTest::newRow("travel beyond any machine") << "$131=10000.5" << int(GrblSettingsMirror::TravelY);
    QTest::newRow("negative pull-off") << "$27=-1" << int(GrblSettingsMirror::HomingPullOff);
    QTest::newRow("no highest power") << "$30=0" << int(GrblSettingsMirror::LaserPowerMax);
    QTest::newRow("1e40 lowest power") << "$31=1" + forty << int(GrblSettingsMirror::LaserPowerMin);
    // 255 is the largest value of eight bits, so 256 is the first one refused.
    QTest::newRow("mask beyond a byte") << "$3=256" << int(GrblSettingsMirror::DirectionInvertMask);
    QTest::newRow("negative mask") << "$23=-1" << int(GrblSettingsMirror::HomingDirectionMask);
    QTest::newRow("laser mode 2") << "$32=2" << int(GrblSettingsMirror::LaserMode);
    // The number is fine as a double but far above 2147483647, the largest 32-bit int, so it must
    // be refused before it is converted.
    QTest::newRow("feed too large for a number") << "$110=99999999999999" << int(GrblSettingsMirror::MaxRateX);
    QTest::newRow("no feed") << "$110=0" << int(GrblSettingsMirror::MaxRateX);
}

// The value the machine gave before stays, and the log says why.
void tst_Replies::mirrorRefusesWhatNoMachineHas()
{
    QFETCH(QString, line);
    QFETCH(int, key);
    GrblSettingsMirror mirror;
    const QString name = line.left(line.indexOf(QLatin1Char('=')));
    // The earlier value must itself be acceptable and differ from the starting values, or a reset
    // would go unnoticed. Laser mode gets 1, the others 3.5.
    const QString earlier = name + (key == GrblSettingsMirror::LaserMode ? "=1" : "=3.5");
    QCOMPARE(int(mirror.store(SettingReply::parse(earlier))), key);
    // Read back instead of assumed, because a mask given 3.5 holds 3.
    const double kept = mirrorValue(mirror, key);
    const SettingReply reply = SettingReply::parse(line);
    // The warning is due only when a number was parsed and then refused. An announced message that
    // never comes fails the test, so it must not be announced for a reply without a number. The
    // name is escaped because its dollar sign has a meaning in the pattern.
    if (reply.number)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("%1.*no value a machine can have")
                                                                 .arg(QRegularExpression::escape(name))));
    QCOMPARE(mirror.store(reply), GrblSettingsMirror::None);
    QCOMPARE(mirrorValue(mirror, key), kept);
}

void tst_Replies::banner_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("identifies");
    QTest::addColumn<MachineType>("type");
    QTest::addColumn<bool>("axesFound");
    QTest::addColumn<bool>("hasZ");
    QTest::addColumn<QString>("homing");   // X, Y, Z: "1", "0", or "-" for not said

    QTest::newRow("W2MAX with Z") << "Grbl 1.1h ['$' for help] KEMBA FW.1.0.2 X1Y1Z0 W2MAX" << true
        << MachineType::W2MAX << true << true << "110";
    // Axis letters without digits still name the axes: X and Y count as homing, and Z is absent,
    // so its homing is not said.
    QTest::newRow("W1 without Z") << "Grbl 1.1h ['$' for help] KEMBA FW.1.0.2 XY W1" << true
        << MachineType::W1 << true << false << "11-";
    // The model word is compared as a whole; looking for H2 inside the line would take this
    // machine for another model.
    QTest::newRow("KERU_H2 is not H2") << "Grbl 1.1h DORVANTA FW.2.0.1 X1Y1 KERU_H2" << true
        << MachineType::KERU_H2 << true << false << "11-";
    // The line need not begin with Grbl. A digit other than 0 counts as homing, so X0Y2Z1 gives
    // "011".
    QTest::newRow("maker word opens the line") << "KEMBA FW.1.0.2 X0Y2Z1 N8" << true
        << MachineType::N8 << true << true << "011";
    QTest::newRow("any case") << "grbl 1.1h kemba fw.1.0.2 x1y1z1 skink" << true
        << MachineType::Skink << true << true << "111";
    QTest::newRow("Tiko") << "Grbl KEMBA FW.1.0.0 X1Y1 KERU_TIKO" << true << MachineType::Tiko
        << true << false << "11-";
    QTest::newRow("no model word") << "Grbl 1.1h KEMBA FW.1.0.2 X1Y1Z1" << true
        << MachineType::Default << true << true << "111";
    // A missing axis group does not stop the identification: the model is still found, and homing
    // falls back to X and Y.
    QTest::newRow("junk axis group") << "Grbl KEMBA FW junk $$$ W2" << true << MachineType::W2
        << false << false << "11-";
    // In rows that do not identify, the remaining columns are fillers, as the test returns before
    // it compares them.
    QTest::newRow("no maker word") << "Grbl 1.1h ['$' for help]" << false << MachineType::Default
        << false << false << "11-";
    QTest::newRow("unlock message") << "[MSG:'$H'|'$X' to unlock]" << false << MachineType::Default
        << false << false << "11-";
    QTest::newRow("maker word without FW") << "Grbl KEMBA 1.0.2 X1Y1 W1" << false
        << MachineType::Default << false << false << "11-";
}

void tst_Replies::banner()
{
    QFETCH(QString, line);
    QFETCH(bool, identifies);
    const std::optional<FirmwareBanner> banner = FirmwareBanner::identify(line);
    QCOMPARE(bool(banner), identifies);
    if (!banner)
        return;
    QTEST(banner->machineType, "type");
    QTEST(banner->axisGroupFound, "axesFound");
    QTEST(banner->hasZAxis, "hasZ");
    // homeZ has three outcomes: no value gives '-', otherwise the value inside gives '1' or '0'.
    const QString homing = QString(banner->homeX ? '1' : '0') + (banner->homeY ? '1' : '0')
                           + (banner->homeZ ? (*banner->homeZ ? '1' : '0') : '-');
    QTEST(homing, "homing");
}

void tst_Replies::identificationQueries()
{
    // The comparison covers the order too. The nine keys after $ESP111 are the ones the mirror
    // stores, so a new mirror key needs its query here as well.
    QCOMPARE(GrblReplies::identificationQueries(),
             QStringList({"$ESP111", "$3", "$23", "$27", "$30", "$31", "$32", "$110", "$130", "$131"}));
}

void tst_Replies::laserFollowWants_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("power");
    QTest::addColumn<float>("preview");
    QTest::addColumn<QStringList>("lines");
    // Without preview power there is nothing to show, so the laser goes off even in glue mode.
    QTest::newRow("laser on, no preview power") << 1 << "500" << 0.0f << QStringList{"M5"};
    QTest::newRow("laser on, film mode") << 0 << "500" << 100.0f << QStringList{"M5"};
    QTest::newRow("laser on, no mode") << -1 << "500" << 100.0f << QStringList{"M5"};
    QTest::newRow("laser off, glue mode") << 1 << "0" << 100.0f
                                          << QStringList{"M3 S100", "G1 F1000"};
    // The power is written without needless decimals: 25.5 becomes S25.5 and 100 becomes S100.
    QTest::newRow("laser off, custom mode") << 2 << "0" << 25.5f
                                            << QStringList{"M3 S25.5", "G1 F1000"};
    QTest::newRow("laser on, glue mode") << 1 << "100" << 100.0f << QStringList();
    QTest::newRow("laser off, film mode") << 0 << "0" << 100.0f << QStringList();
}

void tst_Replies::laserFollowWants()
{
    QFETCH(int, mode);
    QFETCH(QString, power);
    QFETCH(float, preview);
    LaserFollow::Report report;
    report.idle = true;
    report.workMode = mode;
    report.reportedPower = power;
    report.previewPower = preview;
    QTEST(LaserFollow::wanted(report), "lines");
}

void tst_Replies::laserFollowAsksOncePerChange()
{
    LaserFollow follow;
    LaserFollow::Report report;
    report.idle = true;
    report.workMode = 0;
    report.reportedPower = QStringLiteral("500");
    report.previewPower = 100;

    QCOMPARE(follow.follow(report), QStringList{"M5"});
    QCOMPARE(follow.follow(report), QStringList());   // four reports a second, one "M5"
    QCOMPARE(follow.follow(report), QStringList());

    // A report in which nothing is wanted makes follow() forget its last request, so the same "M5"
    // can be asked again at the next change.
    report.reportedPower = QStringLiteral("0");
    QCOMPARE(follow.follow(report), QStringList());
    report.reportedPower = QStringLiteral("500");     // switched on again
    QCOMPARE(follow.follow(report), QStringList{"M5"});

    // While a job is sending nothing is asked, although the report still shows the laser on. This
    // also clears the memory, so "M5" comes again after the job.
    report.sending = true;                            // a job owns the laser
    QCOMPARE(follow.follow(report), QStringList());
    report.sending = false;
    QCOMPARE(follow.follow(report), QStringList{"M5"});

    report.idle = false;
    QCOMPARE(follow.follow(report), QStringList());
}

void tst_Replies::abortFollowUp_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("outstanding");
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("unlocks");   // once the reset is answered
    using Step = AbortFollowUp::Step;
    QTest::newRow("running") << int(StateRun) << true << int(Step::Reset) << true;
    QTest::newRow("holding") << int(StateHold1) << true << int(Step::Reset) << true;
    QTest::newRow("alarm") << int(StateAlarm) << false << int(Step::Reset) << true;
    QTest::newRow("idle, lines left") << int(StateIdle) << true << int(Step::Reset) << true;
    // With nothing running and nothing outstanding no reset is needed: the way home comes at once
    // and no unlock follows.
    QTest::newRow("idle, nothing left") << int(StateIdle) << false << int(Step::SendHome) << false;
    // Check mode ends in a step of its own, even with lines outstanding, and is not followed by an
    // unlock.
    QTest::newRow("check mode") << int(StateCheck) << true << int(Step::EndInCheckMode) << false;
}

void tst_Replies::abortFollowUp()
{
    QFETCH(int, state);
    QFETCH(bool, outstanding);
    QFETCH(bool, unlocks);
    using Step = AbortFollowUp::Step;
    AbortFollowUp followUp;
    // The second argument is true when no lines are outstanding, hence the negation. Before
    // start() a report leads to no step, whatever its state.
    QCOMPARE(int(followUp.onStatusReport(state, !outstanding)), int(Step::None));   // no abort under way
    followUp.start(true);
    QVERIFY(followUp.isActive());
    QTEST(int(followUp.onStatusReport(state, !outstanding)), "first");
    // Whatever the reports say after that, every step happens once.
    for (int later : {int(StateRun), int(StateCheck), int(StateIdle)})
        QCOMPARE(int(followUp.onStatusReport(later, false)), int(Step::None));
    // An answered reset leads to an unlock only if a reset was the step taken, and only the first
    // time it is answered.
    QCOMPARE(followUp.onResetAnswered() == Step::Unlock, unlocks);
    QCOMPARE(int(followUp.onResetAnswered()), int(Step::None));
    // Under way until the unlock and the way back are answered.
    QCOMPARE(followUp.isActive(), unlocks);
    // One report with nothing outstanding ends the abort after the unlock, even if the state still
    // reads Alarm. In the rows without an unlock it had ended before.
    followUp.onStatusReport(int(StateAlarm), true);
    QVERIFY(!followUp.isActive());
    QVERIFY(followUp.sendsHome());
}

// Returns the number of failed tests, which main() passes on as the exit code. The application
// object must exist before this is called.
int runRepliesTests(int argc, char **argv)
{
    tst_Replies tests;
    return QTest::qExec(&tests, argc, argv);
}
#include "tst_replies.moc"
