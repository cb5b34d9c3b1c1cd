/*
 * Describes a compiled shader by its type and its parameters, each a name with a type. Everything
 * is set in the constructors and only read afterwards.
 */
#pragma once

#include <QString>

#include <vector>

/// One parameter of a compiled shader.
class KvShaderParameter {
public:
    enum class Type { Unknown, Point, Normal, Vector, Color, Float, String, Matrix };

    KvShaderParameter(QString name, Type type) : m_name(std::move(name)), m_type(type) {}

    // The reference points into this object and must not outlive it.
    const QString& getName() const { return m_name; }
    Type getType() const { return m_type; }

private:
    QString m_name;
    Type m_type;
};

/// What a renderer tells about a compiled shader.
class KvShaderDescription {
public:
    enum class Type { Surface, Light, Displacement, Volume, Imager, Unknown };

    KvShaderDescription(Type type, std::vector<KvShaderParameter> parameters)
        : m_type(type), m_parameters(std::move(parameters))
    {
    }

    Type getType() const { return m_type; }

    /// In the order of their declaration.
    const std::vector<KvShaderParameter>& getParameters() const { return m_parameters; }
    int getNumParameters() const { return static_cast<int>(m_parameters.size()); }
    // `at` throws std::out_of_range for a bad index; a negative one converts to a huge unsigned
    // number and throws too.
    const KvShaderParameter& getParameter(int index) const { return m_parameters.at(index); }

private:
    Type m_type;
    std::vector<KvShaderParameter> m_parameters;
};
