/*
 * Builds small complete shaders in a test catalog and writes or compiles what belongs to them.
 * make adds the definition and its Tint parameter, then driveRoot puts a macro between that
 * parameter and the root's first input. Support scripts and compiling are separate steps, taken on
 * a shader that is already wired.
 */
#include "support/SampleShaders.h"

#include "compile/Compile.h"
#include "content/Installers.h"
#include "definitions/Roots.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

SampleShaders::SampleShaders()
{
    EXPECT_TRUE(installDefaultScripts(true));
}

KvShaderDefinition& SampleShaders::make(ShaderDefinitionType type, const QString& name, LightType lightType,
                                        const char* tint)
{
    KvShaderDefinition& shader = addShader(type, name, lightType);
    TShaderOutput* color = addUserParameter(shader, "Tint", TDataType::Color, tint);
    const TRootType root = shader.getRootType();
    // The first text is the macro's result for the root's input, the second the statements that go
    // with it. A light's result is plain Cl, since the tint enters inside the illuminate
    // statement.
    if (type == ShaderDefinitionType::Surface)
        driveRoot(shader, root, color, "%1% * diffuse( normalize( N ) )", "Oi = Os;");
    else if (type == ShaderDefinitionType::Displacement)
        driveRoot(shader, root, color, "P", "N = -N;");
    else if (type != ShaderDefinitionType::Light)
        driveRoot(shader, root, color, "%1%");
    else
        driveRoot(shader, root, color, "Cl", "illuminate( point \"shader\" ( 0, 0, 0 ) ) { Cl = %1%; }");
    return shader;
}

KvShaderDefinition& SampleShaders::makeScripted(ShaderDefinitionType type, const QString& name, LightType lightType)
{
    KvShaderDefinition& shader = make(type, name, lightType);
    writeScripts(shader);
    return shader;
}

TShaderOutput* addUserParameter(const KvShaderDefinition& shader, const QString& name, TDataType type,
                                const QString& value, TPortFlags flags)
{
    // FixedVariable is added whatever flags the caller passes.
    TShaderOutput* parameter = shader.findParameterBlock()->addOutput(name, type, flags | TPortFlag::FixedVariable);
    parameter->value = value;
    return parameter;
}

TRootBlock* addPart(KvShaderDefinition& surface, TRootType partType)
{
    auto* root = surface.getBlocks().emplace<TRootBlock>(QString(), partType, QString(), 0, 0);
    nameRoot(*root, surface.getName());
    return root;
}

TShaderBlock* driveRoot(KvShaderDefinition& shader, TRootType rootType, Feed argument, const QString& expression,
                        const QString& body)
{
    // The root must be there already; for an extra part, addPart comes first.
    TRootBlock* root = shader.findRootBlock(rootType);
    auto* macro = shader.getBlocks().emplace<TShaderBlock>("Effect", 0, 0, TBlockClass::Macro, expression);
    macro->initCode = body;
    macro->addInput("Argument", TDataType::Color);
    // Takes the type of the input it will feed, so the same macro suits different roots.
    macro->addOutput("Result", root->inputs.front()->type);
    // The inner call runs first and returns the macro, whose first output then feeds the root.
    feed(root, {feed(macro, {argument})});
    return macro;
}

void writeScripts(const KvShaderDefinition& shader)
{
    const QString path = shader.getCompiledShaderFolder() + '/' + shader.getName() + ".sdl";
    EXPECT_TRUE(shader.writeSupportScripts(shader.getBlocks(), {path, shader.getName(), {}}));
}

KvShaderDefinition& compiled(KvShaderDefinition& shader)
{
    QString errors;
    // A failure is recorded with the collected errors, but the caller still gets the shader.
    EXPECT_TRUE(compileShaderNetwork(shader, shader.getBlocks(), nullptr, errors)) << errors;
    return shader;
}
