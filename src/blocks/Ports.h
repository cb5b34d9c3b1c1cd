#pragma once

#include "blocks/PortCodes.h"

#include <vector>

class TShaderBlock;
class TShaderOutput;

/// What the inputs and the outputs of a block have in common. A port is owned by its block.
class TShaderInOutBase {
public:
    virtual ~TShaderInOutBase() = default;
    Q_DISABLE_COPY_MOVE(TShaderInOutBase)

    bool has(TPortFlag flag) const { return flags.testFlag(flag); }
    QString getName() const { return name; }

    /// The type's name, with its storage in front when asked for: "output uniform color", "inout float". With
    /// `omitOutput` an output says "output" only when it has the flag of that name.
    QString getTypeName(bool withStorage = false, bool omitOutput = false) const;
    /// An unknown name sets the type None and returns false.
    bool setTypeName(const QString& typeName);
    QString getPropertyClassName() const { return propertyClassName(propertyClass); }
    /// An unknown name sets the class None and returns false.
    bool setPropertyClassName(const QString& className);
    /// "uniform ", "varying " or nothing.
    QString storagePrefix() const;

    TShaderBlock* const owner;
    QString name;         ///< For a user parameter, the name of the host property.
    QString label;        ///< Shown on the block and on the host property.
    QString variable;     ///< The name in RSL.
    QString defaultValue; ///< RSL text.
    TDataType type;
    TPropertyClass propertyClass;
    TPortFlags flags;
    TMapMode mapMode;
    QString mapVariable; ///< The variable of the image parameter, the map companion, that maps this one.
    QString codeName;    ///< The name by which the generated code refers to the port; valid for one generation run.
    /// The port that this one is a clone of; meaningful only while that port lives.
    TShaderInOutBase* origin = nullptr;

protected:
    TShaderInOutBase(TShaderBlock* owner, const QString& name, TDataType type, TPortFlags flags, TMapMode mapMode,
                     QString mapVariable);
};

class TShaderInput final : public TShaderInOutBase {
public:
    TShaderInput(TShaderBlock* owner, const QString& name, TDataType type, TPortFlags flags);
    ~TShaderInput() override;

    QString getConstant() const { return constant; }
    /// Whether the user has given the input a value, by a wire or a constant.
    bool isSet() const { return source || !constant.isEmpty(); }
    /// Breaks the connection, if there is one.
    void disconnect();
    /// Hands the connection, if there is one, to another input, which takes this one's place among the source's
    /// targets: the order of an output's wires is stored and orders the generated code.
    void moveConnectionTo(TShaderInput& other);

    TShaderOutput* source = nullptr; ///< Changed only by connecting and disconnecting.
    QString constant;                ///< The RSL text used while the input is unconnected.
};

class TShaderOutput final : public TShaderInOutBase {
public:
    /// The map mode Mapped makes the output a map companion that is itself not mappable.
    TShaderOutput(TShaderBlock* owner, const QString& name, TDataType type, TPortFlags flags, TMapMode mapMode,
                  const QString& mapVariable);
    ~TShaderOutput() override;

    QString getValueRange() const { return valueRange; }
    QString getValue() const { return value; }
    QString getGroup() const { return group; }

    /// Feeds the input, which loses its constant and any source that it had.
    void connect(TShaderInput* input);
    void disconnect(TShaderInput* input);
    void disconnectAll();
    /// Hands every connection over to another output, after that output's own; with null they are just broken.
    void moveConnectionsTo(TShaderOutput* other);

    /// The output's type, with a variant resolved from the inputs of its block; for use during a generation run.
    TDataType resolveType() const;
    /// Whether the output feeds no block but render-time scripts.
    bool feedsRenderTimeOnly() const;

    std::vector<TShaderInput*> targets; ///< In the order of connection; changed only by the functions above.
    /// Of a user parameter: for a number two limits around "..", for an enumeration its items separated by ';', for a
    /// file its filter as a quoted text.
    QString valueRange;
    /// The value of the host property as the parameter script holds it: a number, true or false, new Color( r, g, b )
    /// or a quoted text, by the property class. A text of another form is left out of the script.
    QString value;
    QString group; ///< The group path of the host property.
};

/// A wire, as the writers of a network collect them.
struct Connection {
    TShaderOutput* output;
    TShaderInput* input;

    bool operator==(const Connection&) const = default;
};
using ConnectionList = std::vector<Connection>;
