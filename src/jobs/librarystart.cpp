/*
 * Starts from the root page with no mode and refines that only when all work kinds have their row.
 */
#include "librarystart.h"

#include "filestandarditem.h"

namespace {

// The work kinds: film cutting, glue removal, custom engraving.
constexpr int kWorkKinds = 3;

} // namespace

LibraryStart libraryStart(fileStandardItem *root, int storedMode)
{
    LibraryStart start;
    start.page = root;
    if (!root || root->rowCount() < kWorkKinds)
        return start;
    const bool isWorkMode = storedMode >= -1 && storedMode < kWorkKinds;
    start.mode = isWorkMode ? storedMode : -1;
    // Mode 1 opens row 1; -1 is valid but has no row, so the root page stays.
    if (isWorkMode && storedMode >= 0)
        start.page = dynamic_cast<fileStandardItem *>(root->child(storedMode));
    return start;
}
