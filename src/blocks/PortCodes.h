#pragma once

#include <QFlags>
#include <QString>

// The codes that describe a port. They are stored in files, so a field may hold a value that has no name here.

enum class TDataType : qint32 {
    None = 0,
    Float = 1,
    Color = 2,
    Normal = 3,
    Point = 4,
    Vector = 5,
    String = 6,
    Variable = 7, ///< The link to a render-time script.
    Variant = 8,  ///< Takes the type of what it is connected to.
    Matrix = 9,
    Texture = 10,
    Environment = 11,
};

/// The class of the host property behind a user parameter.
enum class TPropertyClass : qint32 { None = 0, Float, Color, Bool, Enum, Image, String, Int, File };

/// Whether an image can stand in for the value of a user parameter.
enum class TMapMode : qint32 { NotMappable = 0, CanMap, MustMap, Mapped };

enum class TPortFlag : quint32 {
    Required = 0x1,
    Global = 0x2,
    NamedArgument = 0x4,
    FixedVariable = 0x8,
    Reserved10 = 0x10, ///< Like the next one, carried by standard ports and tested by nothing.
    Reserved20 = 0x20,
    UseDefault = 0x40,
    ConstructArgument = 0x80,
    Output = 0x100,
    Uniform = 0x200,
    Varying = 0x400,
    MapCompanion = 0x800,
    Hidden = 0x1000,
    Locked = 0x2000,
    Percent = 0x4000,
    RenderTime = 0x8000,
    Deferred = 0x10000,
};
Q_DECLARE_FLAGS(TPortFlags, TPortFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPortFlags)

/// The type's own name, such as "texture"; "unknown" for a code that has none.
QString dataTypeName(TDataType type);
/// The type of that name, or None.
TDataType dataTypeFromName(const QString& name);
/// The name under which RSL declares the type, such as "string" for a texture; "?" for one that RSL does not have.
QString rslTypeName(TDataType type);
/// The default value that a new port of the type gets.
QString defaultValueOf(TDataType type);
/// The property class that a new port of the type gets.
TPropertyClass propertyClassOf(TDataType type);
/// Whether the type is settled, as opposed to depending on what the port is connected to.
inline bool isConcrete(TDataType type)
{
    return type != TDataType::Variable && type != TDataType::Variant;
}

/// The name of the host's class, such as "KvFloatProperty"; "<None>" for a code that has none.
QString propertyClassName(TPropertyClass propertyClass);
/// The class of that name, or None.
TPropertyClass propertyClassFromName(const QString& name);
