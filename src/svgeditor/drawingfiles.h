#pragma once

#include <QString>

// What the editor makes of a file, by its suffix in any case.
enum class DrawingKind { Svg, Picture, Illustrator, Dxf, Unknown };
DrawingKind drawingKindOf(const QString &path);

// The title of the next new document: the base title after a tab that
// shows a file, else the number after the last new document's title plus one.
QString nextNewDocumentTitle(const QString &previousTitle, const QString &baseTitle);

// The tab title of a document saved as path: its file name, with ".svg"
// shown as ".svg*" while it has unsaved changes.
QString documentTabTitle(const QString &path, bool modified);
