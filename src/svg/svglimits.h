#pragma once

#include <cstdint>

// Limits on what a file from outside may make the model do. Each is far above
// what real drawings need and well below what would exhaust the machine.
namespace SVGLimits {

// Elements opened inside one another while reading.
constexpr int MaxNestingDepth = 256;
// Nodes a document may hold after reading.
constexpr int64_t MaxElements = 2000000;
// Shapes a document may show once every use element has shown its target.
constexpr int64_t MaxDrawnElements = 2000000;
// Elements nested inside one another, those shown through use elements included.
constexpr int MaxExpandedDepth = 512;
// Segments of one path, and segments and points of all paths and polylines
// of a document.
constexpr int64_t MaxPathSegments = 500000;
constexpr int64_t MaxDocumentSegments = 1000000;
// Pixels of one picture as loaded (a 16000 x 16000 photograph).
constexpr int64_t MaxPicturePixels = 256000000;
// Characters that internal entity references may add to a document.
constexpr int64_t MaxEntityExpansion = 4000000;
// Entity references inside entity references.
constexpr int MaxEntityNesting = 16;
// Bytes of a file's text, read as it is or unpacked from gzip: held as wide
// characters, a file takes four times its size.
constexpr int MaxTextBytes = 32000000;

// Document units from the origin, on either axis, that the editor's tile grid
// covers: a box or a view reaching further is entered up to that edge only,
// so that no shape (a rect 1e9 wide) and no view makes cells without end.
constexpr float MaxGridCoordinate = 32000;
// Zoom range of the editor's view, in pixels per document unit. A cached
// tile is 150 units square at the current zoom (1801 pixels at the largest).
constexpr float MinViewScale = 0.1f;
constexpr float MaxViewScale = 12;
// Pixels of cached tile pictures kept for parts of the drawing out of view.
constexpr int64_t MaxTilePixels = 32000000;

} // namespace SVGLimits
