#include "actionhistory.h"
#include "svgdocument.h"
#include "svgtestsuites.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <functional>

// Real drawings: every SVG of the icon themes Debian installs (the test setup
// installs adwaita-icon-theme), opened as the editor opens a file, edited
// whole, every step undone and redone, then saved and read again.
class tst_SvgRealDrawings : public QObject
{
    Q_OBJECT

private slots:
    void editsUndoneRedoneAndSaved();
};

namespace {

const QString IconFolder = QStringLiteral("/usr/share/icons");

using Edit = std::function<void(CSVGDocument &)>;

// The edits a user makes of a whole drawing, each on all of it.
const std::vector<Edit> &Edits()
{
    static const std::vector<Edit> edits = {
        [](CSVGDocument &d) { d.GroupSelection(); },
        [](CSVGDocument &d) { d.UngroupSelection(); },
        [](CSVGDocument &d) { d.MoveSelectionBy(10, 10); },
        [](CSVGDocument &d) { d.MirrorHorizontal(); },
        [](CSVGDocument &d) { d.TurnRight(); },
        [](CSVGDocument &d) { d.GroupSelection(); },
        [](CSVGDocument &d) { d.DeleteSelection(); },
    };
    return edits;
}

// What is wrong with the drawing's round, or nothing. An edit may record
// several steps (an ungrouping one per level): undo and redo go from the
// text after one edit to the text after the next.
QString CheckRound(const QString &path, const QString &savePath)
{
    CSVGDocument doc;
    if (!doc.ImportFromFile(path))
        return QStringLiteral("not opened: ") + doc.GetLastError();
    CActionHistory &history = doc.GetHistory();
    std::vector<std::pair<int, std::wstring>> states{{history.cursor(), doc.SaveToBuff()}};
    for (const Edit &edit : Edits()) {
        doc.SelectAll();
        edit(doc);
        if (history.cursor() != states.back().first)
            states.push_back({history.cursor(), doc.SaveToBuff()});
    }
    for (size_t i = states.size() - 1; i-- > 0;) {
        while (history.cursor() > states[i].first)
            doc.Undo();
        if (doc.SaveToBuff() != states[i].second)
            return QStringLiteral("undo to state %1 differs").arg(i);
    }
    for (size_t i = 1; i < states.size(); ++i) {
        while (history.cursor() < states[i].first)
            doc.Redo();
        if (doc.SaveToBuff() != states[i].second)
            return QStringLiteral("redo to state %1 differs").arg(i);
    }
    // The edited drawing, not the empty page the deletion left.
    doc.Undo();
    if (!doc.SaveToFile(savePath))
        return QStringLiteral("not saved: ") + doc.GetLastError();
    CSVGDocument reopened;
    if (!reopened.LoadFromFile(savePath))
        return QStringLiteral("saved file not opened: ") + reopened.GetLastError();
    return reopened.SaveToBuff() == doc.SaveToBuff() ? QString() : QStringLiteral("read again, differs");
}

} // namespace

void tst_SvgRealDrawings::editsUndoneRedoneAndSaved()
{
    QTemporaryDir folder;
    const QString savePath = folder.filePath(QStringLiteral("saved.svg"));
    QStringList faults;
    int drawings = 0;
    QDirIterator it(IconFolder, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ++drawings;
        const QString fault = CheckRound(path, savePath);
        if (!fault.isEmpty())
            faults << path + QStringLiteral(": ") + fault;
    }
    if (drawings == 0)
        QSKIP("no icon theme is installed (tools/install-deps.sh installs adwaita-icon-theme)");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

SVG_TEST_SUITE(tst_SvgRealDrawings)
#include "tst_svgrealdrawings.moc"
