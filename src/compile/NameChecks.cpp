#include "compile/NameChecks.h"

#include "blocks/RslWords.h"
#include "blocks/TBlockList.h"
#include "codegen/FunctionDefinition.h"
#include "definitions/KvShaderDefinition.h"
#include "editors/NameRules.h"

namespace {

constexpr char editParameter[] = "Edit the parameter in the User Parameters dialog.";
constexpr char renameShader[] = "Rename the shader in the catalog.";

QString shaderFault(const QString& name)
{
    const QString which = QString(R"(The shader name "%1" is not valid: )").arg(name);
    switch (findShaderNameFault(name)) {
    case ShaderNameFault::None:
        return {};
    case ShaderNameFault::Invalid:
        // The test of the catalog's rename: a name that the mask takes may still begin with a digit.
        return which +
               R"(a shader's name begins with a letter or "_" and holds only letters, digits, "_" and )"
               "blanks. " +
               renameShader;
    case ShaderNameFault::Reserved:
        return which + "it is a word that RSL reserves for itself. " + renameShader;
    }
    return {};
}

/// The preprocessor writes the path of a source between the double quotes of a line of the text that the compiler
/// reads, which a line break in the path would end. The catalog lists a folder of any name that was made outside it.
/// The message shows the break as a sign, since a box or a line of the Log would break the message there.
QStringList categoryFaults(const KvShaderDefinition& definition)
{
    QStringList faults;
    for (const KvShaderDefinition* folder = definition.parent; folder; folder = folder->parent)
        if (folder->type == ShaderDefinitionType::Folder && folder->label.contains('\n'))
            faults.prepend(QString(R"(The category "%1" of the shader "%2" has a line break in its name, which the )"
                                   "compiler cannot take in the path of a source. Rename the category in the catalog.")
                               .arg(QString(folder->label).replace('\n', QChar(0x23CE)), definition.getName()));
    return faults;
}

QString parameterFault(const QString& shaderName, const TShaderBlock& parameters, const TShaderOutput& parameter)
{
    const QString which = QString(R"(The parameter "%1" of the shader "%2" has the variable name "%3", which )")
                              .arg(parameter.name, shaderName, parameter.variable);
    switch (findVariableNameFault(&parameters, parameter.variable, &parameter)) {
    case VariableNameFault::None:
        return {};
    case VariableNameFault::Invalid:
        return which +
               R"(is not valid: a variable name begins with a letter or "_", holds only letters, digits and "_", and )"
               R"(is not ")" +
               ResultName + R"(". )" + editParameter;
    case VariableNameFault::Reserved:
        return which + "is a word that RSL reserves for itself. " + editParameter;
    case VariableNameFault::Duplicate:
        return which + "another parameter has too. " + editParameter;
    }
    return {};
}

QString functionFault(const TShaderBlock& block)
{
    if (!definesItsFunction(block) || isRslName(block.evalCode))
        return {};
    return QString(R"(The function block "%1" calls the function "%2", whose name is not valid: a function's name )")
               .arg(block.caption, block.evalCode) +
           rslNameRuleText +
           ". Make a new function under a valid name in the block repository, and give it this one's code.";
}

/// A block that declares a local variable under its own name, as the canvas's user variable does.
bool declaresItsVariable(const TShaderBlock& block)
{
    return block.blockClass == TBlockClass::Variable && !block.isParameterBlock() && block.outputs.size() == 1 &&
           !block.outputs.front()->has(TPortFlag::Global);
}

QString variableFault(const TShaderBlock& block)
{
    if (!declaresItsVariable(block) || isRslName(block.evalCode))
        return {};
    return QString(R"(The variable block "%1" declares the variable "%2", whose name is not valid: a variable's name )")
               .arg(block.caption, block.evalCode) +
           rslNameRuleText + ". Make a new user variable under a valid name and wire it in this one's place.";
}

} // namespace

QStringList findNameFaults(const KvShaderDefinition& definition, const TBlockList& blocks)
{
    QStringList faults;
    if (QString fault = shaderFault(definition.getName()); !fault.isEmpty())
        faults += fault;
    faults += categoryFaults(definition);
    for (const auto& block : blocks) {
        if (QString fault = functionFault(*block); !fault.isEmpty())
            faults += fault;
        if (QString fault = variableFault(*block); !fault.isEmpty())
            faults += fault;
        if (!block->isParameterBlock())
            continue;
        for (const auto& parameter : block->outputs)
            if (QString fault = parameterFault(definition.getName(), *block, *parameter); !fault.isEmpty())
                faults += fault;
    }
    return faults;
}
