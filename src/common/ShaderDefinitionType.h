#pragma once

#include <QtGlobal>

/// The kind of a catalog node. The codes are stored in network files.
enum class ShaderDefinitionType : qint32 {
    None = 0,
    Surface = 1,
    Light = 2,
    Displacement = 3,
    Volume = 4,
    Folder = 5,
    TypeRoot = 6,
    Imager = 7,
};
