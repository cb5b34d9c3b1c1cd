/*
 * Translates the numeric codes of ports into names and defaults, and names back into codes. Both
 * tables are indexed by the value of their enumeration, so a lookup by code picks a row, and a
 * lookup by name turns the row's position back into the code.
 */
#include "blocks/PortCodes.h"

#include "common/CodeTable.h"

namespace {

struct DataTypeInfo {
    QString name;
    // Not unique, as "string" stands in several rows; the way back from a name therefore searches
    // the other name.
    QString rslName;
    QString defaultValue;
    TPropertyClass propertyClass;
};

const auto& dataTypes()
{
    // The rows must stay in the order of TDataType: "matrix" is at index 9, the value of Matrix. A
    // row put in between would shift the meaning of those after it.
    static const auto table = std::to_array<DataTypeInfo>({
        {"unknown", "?", {}, TPropertyClass::None},
        {"float", "float", "0.0", TPropertyClass::Float},
        {"color", "color", "color( 0, 0, 0 )", TPropertyClass::Color},
        {"normal", "normal", "normal( 0, 0, 0 )", TPropertyClass::None},
        {"point", "point", "point( 0, 0, 0 )", TPropertyClass::None},
        {"vector", "vector", "vector( 0, 0, 0 )", TPropertyClass::None},
        {"string", "string", "\"\"", TPropertyClass::String},
        {"variable", "?", {}, TPropertyClass::None},
        {"variant", "?", {}, TPropertyClass::None},
        {"matrix", "matrix", {}, TPropertyClass::None},
        {"texture", "string", "\"\"", TPropertyClass::Image},
        {"environment", "string", "\"\"", TPropertyClass::Image},
    });
    return table;
}

// In the order of TPropertyClass, so "KvColorProperty" at index 2 belongs to Color.
constexpr std::array propertyClassNames{
    "<None>",          "KvFloatProperty",  "KvColorProperty", "KvBoolProperty", "KvEnumProperty",
    "KvImageProperty", "KvStringProperty", "KvIntProperty",   "KvFileProperty",
};

} // namespace

QString dataTypeName(TDataType type)
{
    return entryFor(dataTypes(), type).name;
}

TDataType dataTypeFromName(const QString& name)
{
    // The match is exact and case-sensitive: "color" is found at offset 2 and gives Color, while
    // "Color" gives None, as "unknown" does.
    const auto found = std::ranges::find(dataTypes(), name, &DataTypeInfo::name);
    return found == dataTypes().end() ? TDataType::None : static_cast<TDataType>(found - dataTypes().begin());
}

QString rslTypeName(TDataType type)
{
    return entryFor(dataTypes(), type).rslName;
}

QString defaultValueOf(TDataType type)
{
    return entryFor(dataTypes(), type).defaultValue;
}

TPropertyClass propertyClassOf(TDataType type)
{
    return entryFor(dataTypes(), type).propertyClass;
}

QString propertyClassName(TPropertyClass propertyClass)
{
    return entryFor(propertyClassNames, propertyClass);
}

TPropertyClass propertyClassFromName(const QString& name)
{
    const auto found = std::find(propertyClassNames.begin(), propertyClassNames.end(), name);
    return found == propertyClassNames.end() ? TPropertyClass::None
                                             : static_cast<TPropertyClass>(found - propertyClassNames.begin());
}
