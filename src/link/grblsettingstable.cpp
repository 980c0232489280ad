/*
 * Holds the fixed list of settings, splits reply lines into key and number, and turns edited cells
 * into lines to send. An entry's position in the list serves as its row number: rowOfKey finds it
 * for a key, and changedSettings uses it for both the cell texts and the last known values.
 * parseReply and isNumber share one number pattern, so a value taken from a reply also counts as a
 * number when it stands in a cell.
 */
#include "grblsettingstable.h"

#include <QCoreApplication>

namespace GrblSettingsTable {

// The order of the entries sets the row, not the setting number: "$10" is row 7 and "$110" is row
// 25. Inserting or moving an entry shifts the rows after it, so cell texts and read values must be
// gathered against this same list.
const QVector<Setting> &settings()
{
    // QT_TRANSLATE_NOOP only marks the text for extraction and leaves it unchanged, so whoever
    // shows it has to translate it.
    static const QVector<Setting> table = {
        {"$0", QT_TRANSLATE_NOOP("frmMachineSettings", "(steppulse, usec) 步进脉冲时间，建议10us")},
        {"$1", QT_TRANSLATE_NOOP("frmMachineSettings", "(step idle delay, msec) 步进电机除能延迟时间")},
        {"$2", QT_TRANSLATE_NOOP("frmMachineSettings", "(stepport invert, mask) 步进电机驱动端口有效位掩码")},
        {"$3", QT_TRANSLATE_NOOP("frmMachineSettings", "(dirport invert, mask) 步进电机驱动方向位掩码")},
        {"$4", QT_TRANSLATE_NOOP("frmMachineSettings", "(stepenable invert, bool) 步进电机使能取反有效位设置")},
        {"$5", QT_TRANSLATE_NOOP("frmMachineSettings", "(limit pins invert, bool) 限位IO口取反有效位设置")},
        {"$6", QT_TRANSLATE_NOOP("frmMachineSettings", "(probe pin invert, bool) 探针IO口取反有效位设置")},
        {"$10", QT_TRANSLATE_NOOP("frmMachineSettings", "(status report, mask) 状态报告掩码")},
        {"$11", QT_TRANSLATE_NOOP("frmMachineSettings", "(junction deviation, mm) 节点偏差")},
        {"$12", QT_TRANSLATE_NOOP("frmMachineSettings", "(arc tolerance, mm) 圆弧公差")},
        {"$13", QT_TRANSLATE_NOOP("frmMachineSettings", "(report inches, bool) 位置坐标的单位设置")},
        {"$20", QT_TRANSLATE_NOOP("frmMachineSettings", "(soft limits, bool) 软限位开关")},
        {"$21", QT_TRANSLATE_NOOP("frmMachineSettings", "(hard limits, bool) 硬限位开关")},
        {"$22", QT_TRANSLATE_NOOP("frmMachineSettings", "(homing cycle, bool) 归位使能位")},
        {"$23", QT_TRANSLATE_NOOP("frmMachineSettings", "(homing dir invert, mask) 归位方向位掩码")},
        {"$24", QT_TRANSLATE_NOOP("frmMachineSettings", "(homing feed, mm/min) 归位进给速率")},
        {"$25", QT_TRANSLATE_NOOP("frmMachineSettings", "(homing seek, mm/min) 归位快速速率")},
        {"$26", QT_TRANSLATE_NOOP("frmMachineSettings", "(homing debounce, msec) 归位边界反弹时间")},
        {"$27", QT_TRANSLATE_NOOP("frmMachineSettings", "(homing pull-off, mm) 归位点坐标离限位器触发点的距离")},
        {"$30", QT_TRANSLATE_NOOP("frmMachineSettings", "(rmp)最大主轴转速")},
        {"$31", QT_TRANSLATE_NOOP("frmMachineSettings", "(rmp)最小主轴转速")},
        {"$32", QT_TRANSLATE_NOOP("frmMachineSettings", "(boolean)激光模式")},
        {"$100", QT_TRANSLATE_NOOP("frmMachineSettings", "(x, step/mm) x轴速度转化参数 步/毫米")},
        {"$101", QT_TRANSLATE_NOOP("frmMachineSettings", "(y, step/mm) y轴速度转化参数 步/毫米")},
        {"$102", QT_TRANSLATE_NOOP("frmMachineSettings", "(z, step/mm) z轴速度转化参数 步/毫米")},
        {"$110", QT_TRANSLATE_NOOP("frmMachineSettings", "(x max rate, mm/min) x轴最大速率 毫米/分钟")},
        {"$111", QT_TRANSLATE_NOOP("frmMachineSettings", "(y max rate, mm/min) y轴最大速率 毫米/分钟")},
        {"$112", QT_TRANSLATE_NOOP("frmMachineSettings", "(z max rate, mm/min) z轴最大速率 毫米/分钟")},
        {"$120", QT_TRANSLATE_NOOP("frmMachineSettings", "(x accel, mm/sec2) x轴加速度 毫米/(s2)")},
        {"$121", QT_TRANSLATE_NOOP("frmMachineSettings", "(y accel, mm/sec2) y轴加速度 毫米/(s2)")},
        {"$122", QT_TRANSLATE_NOOP("frmMachineSettings", "(z accel, mm/sec2) z轴加速度 毫米/(s2)")},
        {"$130", QT_TRANSLATE_NOOP("frmMachineSettings", "(x max travel, mm) x轴最大行程")},
        {"$131", QT_TRANSLATE_NOOP("frmMachineSettings", "(y max travel, mm) y轴最大行程")},
        {"$132", QT_TRANSLATE_NOOP("frmMachineSettings", "(z max travel, mm) z轴最大行程")},
    };
    return table;
}

int rowOfKey(const QString &key)
{
    const QVector<Setting> &table = settings();
    for (int row = 0; row < table.size(); ++row) {
        if (key == QLatin1String(table.at(row).key))
            return row;
    }
    return -1;
}

const QRegularExpression &numberPattern()
{
    // Left unanchored so that parseReply can find a number inside longer text; isNumber adds the
    // anchors itself.
    static const QRegularExpression pattern(QStringLiteral("-?\\d+(\\.\\d+)?"));
    return pattern;
}

bool isNumber(const QString &text)
{
    // The whole text has to match: "-5" and "0.002" pass, while "", "5.", ".5", "+5" and "1e3" do
    // not.
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(numberPattern().pattern()));
    return whole.match(text).hasMatch();
}

Reply parseReply(const QString &line)
{
    const QString trimmed = line.trimmed();
    // "$110=5000.000 (x max rate, mm/min)" gives the key "$110" and the text "5000.000", because
    // the match ends at the space.
    const QString value = trimmed.mid(trimmed.lastIndexOf(QLatin1Char('=')) + 1);
    return {trimmed.section(QLatin1Char('='), 0, 0), numberPattern().match(value).captured(0)};
}

QVector<Change> changedSettings(const QStringList &cellTexts, const QMap<int, float> &readValues)
{
    QVector<Change> changes;
    const QVector<Setting> &table = settings();
    // Stops at the end of the shorter list, so rows without a cell text yield no change.
    for (int row = 0; row < table.size() && row < cellTexts.size(); ++row) {
        const QString text = cellTexts.at(row).trimmed();
        if (!isNumber(text))
            continue;
        const float typed = text.toFloat();
        // Compared as floats, so "200.000" against a read 200 is no change. A row without a read
        // value counts as 0. With 8 read for "$0", the cell "10" yields the line "$0=10".
        if (typed != readValues.value(row, 0.0f))
            changes.append({row, typed, QStringLiteral("%1=%2").arg(QLatin1String(table.at(row).key), text)});
    }
    return changes;
}

} // namespace GrblSettingsTable
