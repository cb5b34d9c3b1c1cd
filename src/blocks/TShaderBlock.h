#pragma once

#include "blocks/Ports.h"
#include "common/TextRope.h"

#include <QVarLengthArray>

#include <memory>
#include <optional>
#include <vector>

class BinaryReader;
class BinaryWriter;
class CanvasPainter;
class QDomElement;
class QImage;
class QPainter;
class QPoint;
struct CollectPass;

/// The expression recorded for each output of a block in one generation run. A block has few outputs, which are
/// looked up in turn, and their expressions are kept in the block.
class OutputExpressions {
public:
    /// The output's expression, empty until one is recorded.
    TextRope& operator[](const TShaderOutput* output)
    {
        for (auto& [owner, expression] : m_entries)
            if (owner == output)
                return expression;
        m_entries.append({output, TextRope()});
        return m_entries.last().second;
    }
    void clear() { m_entries.clear(); }

private:
    QVarLengthArray<std::pair<const TShaderOutput*, TextRope>, 2> m_entries;
};

/// How a block turns into RSL. The codes are stored in files.
enum class TBlockClass : qint32 {
    None = 0,
    Root,
    Function,
    Procedure,
    Unop,
    Binop,
    Variable,
    Macro,
    Block, ///< A statement construct with a header and a body.
    RenderTime,
};

/// The passes in which the shader of a root block is active.
enum class TRenderPass : qint32 { Shadow = 1, Beauty = 2, Bake = 4 };
Q_DECLARE_FLAGS(TRenderPasses, TRenderPass)
Q_DECLARE_OPERATORS_FOR_FLAGS(TRenderPasses)

/// The ports that become the parameters of a shader, inputs and outputs mixed.
using ShaderParameterList = std::vector<TShaderInOutBase*>;

/// The pieces of a call's argument list while it is being generated.
using ArgumentList = std::vector<TextRope>;

/// One block of a network: its ports, and the texts from which the generator writes RSL.
class TShaderBlock {
public:
    static constexpr int minimumWidth = 84;
    static constexpr int portHeight = 20;
    static constexpr int heightWithoutPorts = 29;

    TShaderBlock(QString caption, int x, int y, TBlockClass blockClass, QString evalCode, bool custom = false);
    virtual ~TShaderBlock() = default;
    Q_DISABLE_COPY_MOVE(TShaderBlock)

    QString getCaption() const { return caption; }
    QString getDescription() const { return description; }
    QString getAnnotation() const { return annotation; }
    QString getEvalCode() const { return evalCode; }
    QString getInitCode() const { return initCode; }
    QString getGlobalCode() const { return globalCode; }
    QString getErrorText() const { return errorText; }
    /// The name of the block class, such as "binop".
    QString getClassName() const;

    virtual bool isParameterBlock() const { return false; }
    virtual bool isRenderTimeBlock() const { return false; }

    // Ports. Adding or deleting one sets the block back to its plain size.

    TShaderInput* addInput(const QString& name, TDataType type, TPortFlags flags = {});
    TShaderInput* addInputRequiredGlobal(const QString& name, TDataType type, bool required, bool global);
    TShaderOutput* addOutput(const QString& name, TDataType type, TPortFlags flags = {},
                             TMapMode mapMode = TMapMode::NotMappable, const QString& mapVariable = {});
    void deleteInput(TShaderInput* input);
    /// On the user-parameter block this also undoes any mapping that the output has a part in.
    void deleteOutput(TShaderOutput* output);
    TShaderInput* findInput(const QString& name, bool byVariable = false) const;
    TShaderOutput* findOutput(const QString& name, bool byVariable = false) const;
    /// The position among the block's inputs or outputs, or -1.
    int indexOf(const TShaderInput* input) const;
    int indexOf(const TShaderOutput* output) const;
    /// Deletes the ports and empties `initCode` and `recordValue`.
    void clear();

    // User parameters.

    /// Has the output with that variable map the parameter; without such an output the parameter ends unmapped.
    void setOutputMap(TShaderOutput* parameter, const QString& mapVariable);
    void clearOutputMap(TShaderOutput* parameter);
    void renameMapVariable(const QString& oldName, const QString& newName);
    /// Adds a standard parameter or brings the one with this variable up to date, keeping a label that the user
    /// changed. Returns null, and changes nothing, when that one has another type.
    TShaderOutput* defineParameter(const QString& name, const QString& group, const QString& variable, TDataType type,
                                   TPortFlags flags, TMapMode mapMode = TMapMode::NotMappable,
                                   const QString& mapVariable = {});

    // Wiring and copying.

    /// Whether a path of wires leads from this block to the other.
    bool feedsBlock(const TShaderBlock* other) const;
    /// An unconnected copy, each of whose ports knows its `origin`. In it every mapped parameter is followed by its
    /// companion, and a companion that maps nothing is left out.
    std::unique_ptr<TShaderBlock> clone() const;
    /// The same, into a block that keeps its own caption, position and class.
    void clone(TShaderBlock& target, bool moveConnections) const;

    // Block records.

    virtual void loadFromStream(BinaryReader& stream);
    /// Adds the wires that leave the block to `connections`, when that is given.
    virtual void saveToStream(BinaryWriter& stream, ConnectionList* connections) const;

    // XML export.

    /// Describes the block in an element that the caller has made, and adds its outgoing wires to `connections`.
    virtual void exportXml(QDomElement& element, ConnectionList* connections) const;

    // Code generation (in codegen/). A user's error is thrown as a GenerationError.

    /// Forgets the last generation run. Every block of a network is reset before the next one.
    void resetGenState();
    /// The collect pass from this block, reached through one of its outputs or at the start of the walk.
    void collectForGeneration(CollectPass& pass, const TShaderOutput* reachedBy, const TShaderInput* onlyInput);
    /// The expression by which to refer to an output. The block's statements are appended to `code` if still due.
    TextRope getOutputExpression(QString& code, const TShaderOutput* output);
    /// Appends the argument of one input; false when that input, being optional and without a value, ends the list.
    bool appendArgument(QString& code, int index, ArgumentList& arguments, const QString& separator, bool useDefaults);
    /// Appends the block's statements to `code` and records an expression for each of its outputs.
    void GenShaderCode(QString& code);
    /// Appends the ports upstream of this block that become shader parameters, and gives them their code names.
    void collectShaderParameters(ShaderParameterList& result, bool includeGlobals, bool onlyConnectedParameters);

    // Drawing (in designer/). Only the main root of a network is given a thumbnail.

    /// Sets the size that holds the caption, the labels and the thumbnail. Without a painter no text can be measured,
    /// and the size stays dirty.
    void calcSize(const QImage* thumbnail, QPainter* painter);
    /// Draws the shadow and the outgoing wires, or else the body. All wires of a network are drawn before any body.
    void paint(CanvasPainter& painter, bool wiresPass, const QImage* thumbnail, bool selected) const;
    /// The annotation for a canvas point in the title, else the description, else the caption; broken into lines.
    QString toolTipText(QPoint point) const;

    std::vector<std::unique_ptr<TShaderInput>> inputs;
    std::vector<std::unique_ptr<TShaderOutput>> outputs;

    QString caption;
    TBlockClass blockClass;
    bool custom;              ///< Made by the user rather than taken from the catalogue; not stored.
    QString description;      ///< The tool tip, in which a backslash and an n mark a line break.
    QString annotation;       ///< The user's note.
    QString evalCode;         ///< The called name, the operator, a macro's expression or a root's shader keyword.
    QString initCode;         ///< A function's definition, a macro's body or a render-time script.
    QString globalCode;       ///< What a macro needs in front of the shader.
    QString requiredBlocks;   ///< The user blocks that this one needs, separated by ';'.
    TRenderPasses blockFlags; ///< Of a root block.
    int recordValue = 0;      ///< For a user macro, the number of its local names.

    int x;
    int y;
    int width = minimumWidth;
    int height = heightWithoutPorts;
    bool sizeDirty = true; ///< Tells the canvas to measure the block again.
    int inputLabelWidth = 0;
    int outputLabelWidth = 0;

    // The state of one generation run.

    int useCount = 0; ///< Above 1, the result goes into a temporary.
    std::vector<const TShaderOutput*> reachedThrough;
    OutputExpressions outputExpressions;
    std::vector<const TShaderOutput*> uniformOutputs; ///< Whose variables are declared uniform.
    std::optional<TDataType> resolvedType;            ///< Of its variant outputs, once that has been asked for.
    std::optional<TDataType> typeReadDownstream;      ///< What its variant result is read as, once asked for.
    QString errorText;                                ///< Of the last generation error that this block caused.

protected:
    /// A block of the same class, caption and position, for `clone` to fill.
    virtual std::unique_ptr<TShaderBlock> makeBlank() const;

    /// Returns the number of inputs, after which the ids of the outputs go on.
    virtual int exportInputsXml(QDomElement& parent) const;
    virtual void exportOutputsXml(QDomElement& parent, ConnectionList* connections, int firstId) const;
    virtual void exportParametersXml(QDomElement& element, ConnectionList* connections) const;
    virtual void exportCodeXml(QDomElement& element) const;
    void exportPositionXml(QDomElement& element) const;
    void exportAnnotationXml(QDomElement& element) const;
    void exportRequiredXml(QDomElement& element) const;

    void listConnections(ConnectionList* connections) const;

private:
    void applySizeRule();
};
