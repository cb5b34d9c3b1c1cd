/*
 * Exports blocks as XML elements. TShaderBlock::exportXml() writes the attributes and then calls
 * one method for each section, and the parameter, root and render-time blocks replace the sections
 * in which they differ. Ports are numbered through a block, with the outputs following the inputs,
 * so the inputs are written first and return the last number used. TUserBlock wraps the element of
 * its block in a document and writes that to a file.
 */
#include "blocks/TParameterBlock.h"
#include "blocks/TRenderTimeBlock.h"
#include "blocks/TRootBlock.h"
#include "blocks/TUserBlock.h"
#include "common/Xml.h"

#include <QFileInfo>

namespace {

constexpr int xmlVersion = 1;

// An empty text leaves the attribute out instead of writing an empty one.
void setIfAny(QDomElement& element, const char* attribute, const QString& text)
{
    if (!text.isEmpty())
        element.setAttribute(attribute, text);
}

// A flag that is not set has no attribute at all, not one with 0.
void setIf(QDomElement& element, const char* attribute, bool isSet)
{
    if (isSet)
        element.setAttribute(attribute, 1);
}

/// Sets the attribute of each of the `exported` flags that the port has.
void setFlags(QDomElement& element, const TShaderInOutBase& port, TPortFlags exported)
{
    using enum TPortFlag;
    // Only flags in this table can appear in the XML. A uniform and hidden port exported with
    // `plainPortFlags` gets just uniform="1", because hidden is not among the exported flags.
    static constexpr std::pair<TPortFlag, const char*> attributes[] = {
        {Output, "output"}, {Uniform, "uniform"}, {Varying, "varying"},       {Required, "required"},
        {Hidden, "hidden"}, {Percent, "percent"}, {RenderTime, "rendertime"}, {Deferred, "deferred"},
    };
    for (const auto& [flag, attribute] : attributes)
        setIf(element, attribute, exported.testFlag(flag) && port.has(flag));
}

constexpr TPortFlags plainPortFlags = TPortFlag::Uniform | TPortFlag::Varying | TPortFlag::Required;

// The count is written even when it is 0. A QDomElement is a handle to a shared node, so adding to
// the returned copy changes the document, and a const parent can still receive children.
QDomElement appendPortList(const QDomElement& parent, const char* tag, std::size_t count)
{
    QDomElement list = appendElement(parent, tag);
    list.setAttribute("count", static_cast<int>(count));
    return list;
}

/// For a list that leaves ports out, and has a count only when there is something in it.
void countEntries(QDomElement& list)
{
    // To be called after the last entry has been added, as it counts the children present.
    if (list.hasChildNodes())
        list.setAttribute("count", list.childNodes().size());
}

// The caller supplies `type` because it differs: plain blocks give the data type, render-time
// blocks the property class.
QDomElement appendInput(const QDomElement& list, const TShaderInput& input, int id, const QString& type)
{
    QDomElement element = appendElement(list, "Input");
    element.setAttribute("id", id);
    element.setAttribute("type", type);
    element.setAttribute("name", input.name);
    element.setAttribute("label", input.label);
    const QDomElement values = appendElement(element, "Values");
    appendTextElement(values, "Default", input.defaultValue);
    appendTextElement(values, "Constant", input.constant);
    return element;
}

QDomElement appendBareOutput(const QDomElement& list, const TShaderOutput& output)
{
    QDomElement element = appendElement(list, "Output");
    element.setAttribute("type", output.getTypeName());
    element.setAttribute("name", output.name);
    return element;
}

// Only the parameter block passes a range; for the others the text of Range is empty.
QDomElement appendOutput(const QDomElement& list, const TShaderOutput& output, int id, const QString& range = {})
{
    QDomElement element = appendBareOutput(list, output);
    element.setAttribute("id", id);
    element.setAttribute("label", output.label);
    const QDomElement values = appendElement(element, "Values");
    appendTextElement(values, "Range", range);
    appendTextElement(values, "Value", output.value);
    appendTextElement(values, "Default", output.defaultValue);
    return element;
}

// A result has no values, variable or flags. Macros and functions give it the fixed id 0 in place
// of its running number, and only macros add the label. `owner` must be set, since the block's
// class decides this.
void appendResult(const QDomElement& list, const TShaderOutput& result)
{
    const TBlockClass blockClass = result.owner->blockClass;
    QDomElement element = appendBareOutput(list, result);
    if (blockClass == TBlockClass::Macro)
        element.setAttribute("label", result.label);
    if (blockClass == TBlockClass::Macro || blockClass == TBlockClass::Function)
        element.setAttribute("id", 0);
}

} // namespace

void TShaderBlock::exportXml(QDomElement& element, ConnectionList* connections) const
{
    element.setAttribute("version", xmlVersion);
    element.setAttribute("type", getClassName());
    element.setAttribute("caption", caption);
    exportPositionXml(element);
    exportAnnotationXml(element);
    exportRequiredXml(element);
    exportParametersXml(element, connections);
    exportCodeXml(element);
}

void TShaderBlock::exportPositionXml(QDomElement& element) const
{
    QDomElement position = appendElement(element, "Position");
    position.setAttribute("X", x);
    position.setAttribute("Y", y);
}

void TShaderBlock::exportAnnotationXml(QDomElement& element) const
{
    appendCData(appendElement(element, "Annotation"), annotation);
}

void TShaderBlock::exportRequiredXml(QDomElement& element) const
{
    QDomElement required = appendElement(element, "Required");
    setIfAny(required, "blocks", requiredBlocks);
}

void TShaderBlock::exportParametersXml(QDomElement& element, ConnectionList* connections) const
{
    QDomElement parameters = appendElement(element, "Parameters");
    // With three inputs the ids 1 to 3 are taken, 3 is returned, and the outputs start at 4.
    const int inputCount = exportInputsXml(parameters);
    exportOutputsXml(parameters, connections, inputCount + 1);
}

int TShaderBlock::exportInputsXml(QDomElement& parent) const
{
    const QDomElement list = appendPortList(parent, "Inputs", inputs.size());
    int id = 0;
    for (const auto& input : inputs) {
        QDomElement element = appendInput(list, *input, ++id, input->getTypeName(true));
        element.setAttribute("variable", input->variable);
        setFlags(element, *input, plainPortFlags);
    }
    return id;
}

void TShaderBlock::exportOutputsXml(QDomElement& parent, ConnectionList* connections, int firstId) const
{
    const QDomElement list = appendPortList(parent, "Outputs", outputs.size());
    // The result uses up a number although it is not written with it: if the first id is 4 and the
    // result comes first, the next output gets 5.
    for (int id = firstId; const auto& output : outputs) {
        if (output->name == "Result") {
            appendResult(list, *output);
        } else {
            QDomElement element = appendOutput(list, *output, id);
            setIfAny(element, "variable", output->variable);
            setFlags(element, *output, plainPortFlags);
        }
        ++id;
    }
    listConnections(connections);
}

void TShaderBlock::exportCodeXml(QDomElement& element) const
{
    const QDomElement code = appendElement(element, "Code");
    // The code of a function block is held in `initCode`, yet goes out as Evaluate. Its other code
    // fields are not written.
    if (blockClass == TBlockClass::Function) {
        appendTextElement(code, "Evaluate", initCode);
        return;
    }
    appendTextElement(code, "Global", globalCode);
    appendTextElement(code, "Initialize", initCode);
    appendTextElement(code, "Evaluate", evalCode);
}

// Writes neither type nor caption, and no sections for required blocks or code.
void TParameterBlock::exportXml(QDomElement& element, ConnectionList* connections) const
{
    element.setAttribute("version", xmlVersion);
    exportPositionXml(element);
    exportAnnotationXml(element);
    exportParametersXml(element, connections);
}

void TParameterBlock::exportParametersXml(QDomElement& element, ConnectionList* connections) const
{
    QDomElement parameters = appendElement(element, "Parameters");
    // No inputs are listed for this block, so the outputs are numbered from 1.
    exportOutputsXml(parameters, connections, 1);
}

void TParameterBlock::exportOutputsXml(QDomElement& parent, ConnectionList* connections, int firstId) const
{
    using enum TPortFlag;
    const QDomElement list = appendPortList(parent, "Outputs", outputs.size());
    for (int id = firstId; const auto& output : outputs) {
        QDomElement element = appendOutput(list, *output, id++, output->valueRange);
        element.setAttribute("class", output->getPropertyClassName());
        // A port that must be mapped gets both can_map and must_map, one that can be mapped gets
        // only can_map, and one that is mapped gets only the attribute of that name.
        setIf(element, "can_map", output->mapMode == TMapMode::CanMap || output->mapMode == TMapMode::MustMap);
        setIf(element, "must_map", output->mapMode == TMapMode::MustMap);
        setIf(element, "mapped", output->mapMode == TMapMode::Mapped);
        setIfAny(element, "map_variable", output->mapVariable);
        setIfAny(element, "group", output->group);
        // Written even when empty, unlike in the plain block's outputs.
        element.setAttribute("variable", output->variable);
        setFlags(element, *output, Output | Uniform | Varying | Hidden | Percent | RenderTime | Deferred);
    }
    listConnections(connections);
}

void TRootBlock::exportXml(QDomElement& element, ConnectionList* connections) const
{
    element.setAttribute("version", xmlVersion);
    // Type and caption hold the kind and the name of the shader here, not the block's class and
    // caption.
    element.setAttribute("type", getShaderTypeName());
    element.setAttribute("caption", shaderName);
    setIf(element, "shadow", blockFlags.testFlag(TRenderPass::Shadow));
    setIf(element, "beauty", blockFlags.testFlag(TRenderPass::Beauty));
    setIf(element, "bake", blockFlags.testFlag(TRenderPass::Bake));
    exportPositionXml(element);
    exportAnnotationXml(element);
    exportParametersXml(element, connections);
}

// A root block exports its inputs only.
void TRootBlock::exportParametersXml(QDomElement& element, ConnectionList* /*connections*/) const
{
    QDomElement parameters = appendElement(element, "Parameters");
    exportInputsXml(parameters);
}

int TRootBlock::exportInputsXml(QDomElement& parent) const
{
    QDomElement list = appendElement(parent, "Inputs");
    int id = 0;
    for (const auto& input : inputs) {
        // Counted before the test, so that an id still tells the input's position when others are
        // left out. If only the second of three inputs has a constant, the list has a count of 1
        // and one entry with id 2, and 3 is returned.
        ++id;
        if (input->constant.isEmpty())
            continue;
        QDomElement element = appendElement(list, "Input");
        element.setAttribute("id", id);
        element.setAttribute("name", input->name);
        appendTextElement(appendElement(element, "Values"), "Constant", input->constant);
    }
    countEntries(list);
    return id;
}

void TRenderTimeBlock::exportXml(QDomElement& element, ConnectionList* connections) const
{
    element.setAttribute("version", xmlVersion);
    exportPositionXml(element);
    exportAnnotationXml(element);
    exportParametersXml(element, connections);
    exportCodeXml(element);
}

int TRenderTimeBlock::exportInputsXml(QDomElement& parent) const
{
    const QDomElement list = appendPortList(parent, "Inputs", inputs.size());
    int id = 0;
    // The attribute `type` carries the property class here, and neither variable nor flags are
    // written.
    for (const auto& input : inputs)
        appendInput(list, *input, ++id, input->getPropertyClassName());
    return id;
}

void TRenderTimeBlock::exportOutputsXml(QDomElement& parent, ConnectionList* connections, int firstId) const
{
    QDomElement list = appendElement(parent, "Outputs");
    for (int id = firstId; const auto& output : outputs) {
        // Outputs of type Variable and the link output are left out but still use up a number, so
        // the ids of the others do not depend on them.
        if (output->type != TDataType::Variable && output->name != linkOutputName) {
            QDomElement element = appendOutput(list, *output, id);
            setIfAny(element, "token", output->variable);
        }
        ++id;
    }
    // Counts the entries written, which may be fewer than the block's outputs.
    countEntries(list);
    listConnections(connections);
}

void TRenderTimeBlock::exportCodeXml(QDomElement& element) const
{
    // The script is kept in `initCode`; it is the only code that is exported for this block.
    appendTextElement(appendElement(element, "Code"), "Script", initCode);
}

// Writes the XML next to the block's own file and returns its path, or an empty string if writing
// failed. `block` must be set.
QString TUserBlock::exportXml() const
{
    const QFileInfo file(filePath);
    // Only the last dot starts the extension: "my.shader.kvb" and "my.kvb" are two blocks.
    const QString xmlPath = file.path() + '/' + file.completeBaseName() + ".hvx";
    QDomDocument document;
    const QDomNode top = document.appendChild(document.createElement("Tinctor"));
    QDomElement element = appendElement(top, "CustomBlock");
    // The block stands alone in its file, so no list is passed to collect connections.
    block->exportXml(element, nullptr);
    return writeXmlFile(xmlPath, document) ? xmlPath : QString();
}
