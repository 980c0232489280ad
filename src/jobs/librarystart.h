#pragma once

#include <optional>

class fileStandardItem;

// The page the job library opens on at start-up and the work mode applied
// with it. The root's rows are the work kinds in mode order: row m is the
// library of work mode m.
struct LibraryStart
{
    fileStandardItem *page = nullptr;
    // None: the library is incomplete and the mode is left as it is.
    std::optional<int> mode;
};

// From the library's root and the stored work mode. A mode that is no work
// mode (outside -1 ... 2) opens the root page and applies -1.
LibraryStart libraryStart(fileStandardItem *root, int storedMode);
