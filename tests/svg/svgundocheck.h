#pragma once

#include "actionhistory.h"
#include "svgdocument.h"
#include "svgtestsuites.h"

// The drawing as the document saves it.
inline QString Written(CSVGDocument &doc)
{
    return Q(doc.SaveToBuff());
}

// A change recorded as the document does it; undo must give the text from
// before, redo the text from after.
inline void CheckUndoRedo(CSVGDocument &doc, const QString &before)
{
    const QString after = Written(doc);
    QVERIFY(after != before);
    doc.GetHistory().Undo();
    QCOMPARE(Written(doc), before);
    doc.GetHistory().Redo();
    QCOMPARE(Written(doc), after);
}
