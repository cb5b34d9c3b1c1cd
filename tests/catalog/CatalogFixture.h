/*
 * Gives catalog tests a visible notebook and a driver that works it, plus a disk check that goes
 * through the same `catalogFile` mapping.
 */
#pragma once

#include "catalog/KvShaderFolderView.h"
#include "catalog/KvShaderIconView.h"
#include "catalog/KvShaderIconViewItem.h"
#include "catalog/KvShaderItemView.h"
#include "kvcore/interface/KvMainWindow.h"
#include "support/CatalogDriver.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A notebook on show beside the host's window. Put files into the catalog, and then call `load`.
struct CatalogFixture : testing::Test {
    CatalogFixture()
    {
        notebook.resize(700, 500);
        notebook.show();
    }

    void load(const QString& category = "Surface")
    {
        notebook.reloadCatalog();
        catalog.clickCategory(category);
    }

    // Construction follows this order and destruction reverses it, so the driver goes before the
    // notebook it was given, and the window outlives both.
    KvMainWindow window;
    KvShaderNotebook notebook{nullptr, "ShaderNotebook", true};
    CatalogDriver catalog{notebook};
};

inline bool isOnDisk(const QString& path)
{
    return QFile::exists(catalogFile(path));
}
