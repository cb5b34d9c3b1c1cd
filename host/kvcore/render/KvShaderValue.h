#pragma once

#include <QVariant>

#include <map>
#include <optional>
#include <vector>

/// The value of a token or an attribute. The renderer converts it to the type of the parameter where it can: a float
/// property may well be linked to a colour.
struct KvShaderValue {
    enum class Type { Integer, Float, Color, Point, Vector, Normal, Matrix, String };

    Type type = Type::Float;
    /// One, three or sixteen (row by row); none for a string. Colours run from 0 to 1.
    std::vector<float> numbers;
    /// For a map, the path of the file to read.
    QString text;

    static KvShaderValue fromFloat(double value) { return {Type::Float, {static_cast<float>(value)}, {}}; }
    static KvShaderValue fromString(const QString& value) { return {Type::String, {}, value}; }
    /// A triple or a matrix from any of the forms that `KvRSLShader`'s setters take; nothing from any other.
    static std::optional<KvShaderValue> fromVariant(Type type, const QVariant& value);

    bool operator==(const KvShaderValue&) const = default;
};

using KvShaderValues = std::map<QString, KvShaderValue>;
