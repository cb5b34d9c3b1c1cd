#include "compile/NameChecks.h"

#include "blocks/TBlockList.h"
#include "definitions/KvShaderDefinition.h"
#include "editors/NameRules.h"

namespace {

constexpr char editParameter[] = "Edit the parameter in the User Parameters dialog.";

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
    case VariableNameFault::Duplicate:
        return which + "another parameter has too. " + editParameter;
    }
    return {};
}

} // namespace

QStringList findNameFaults(const KvShaderDefinition& definition, const TBlockList& blocks)
{
    QStringList faults;
    // The test of the catalog's rename: a name that the mask takes may still begin with a digit.
    if (const QString name = definition.getName(); !isValidIdentifier(name, true)) {
        faults += QString(R"(The shader name "%1" is not valid: a shader's name begins with a letter or "_" and holds )"
                          R"(only letters, digits, "_" and blanks. Rename the shader in the catalog.)")
                      .arg(name);
    }
    for (const auto& block : blocks) {
        if (!block->isParameterBlock())
            continue;
        for (const auto& parameter : block->outputs)
            if (QString fault = parameterFault(definition.getName(), *block, *parameter); !fault.isEmpty())
                faults += fault;
    }
    return faults;
}
