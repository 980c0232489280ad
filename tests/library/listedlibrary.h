#pragma once

#include "filestandarditem.h"

#include <QStandardItemModel>

// The built-in library listed into a model, as the library tab lists it.
struct ListedLibrary
{
    ListedLibrary()
    {
        resourceItemData data;
        data.name = QStringLiteral("ResourceMode");
        data.path = QStringLiteral(":/ResourceMode");
        root = new fileStandardItem(data);
        fileStandardItem::listResourceFiles(index, root, data.path);
        model.appendRow(root);
    }

    QStandardItemModel model;
    fileStandardItem *root = nullptr;
    ResourcePathIndex index;
};
