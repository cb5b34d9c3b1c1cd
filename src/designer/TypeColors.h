#pragma once

#include "blocks/PortCodes.h"

#include <QColor>

#include <array>

/// The data types that have a colour of their own, in the order of the colours file and of its dialog.
inline constexpr std::array coloredTypes{
    TDataType::Float,  TDataType::Color,   TDataType::Point,       TDataType::Vector,  TDataType::Normal,
    TDataType::String, TDataType::Texture, TDataType::Environment, TDataType::Variant, TDataType::Variable,
};

using TypeColors = std::array<QColor, coloredTypes.size()>;

/// The colours of the process, one for each of coloredTypes. The first use reads them from the colours file.
TypeColors& typeColors();

/// The colour of a type's ports and wires. A matrix is drawn like a vector, an image like a string, and a code that is
/// no type in black.
QColor colorOfType(TDataType type);

/// Reads the colours file, which is written first when it is missing. A colour whose record is missing or invalid
/// stays as it is.
void loadTypeColors(TypeColors& colors);

/// Writes the colours file. When that fails the colours only last as long as the process.
void saveTypeColors(const TypeColors& colors);
