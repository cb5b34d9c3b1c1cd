/*
 * Parses one user block, a function or a macro, from a recipe. The ports are read first, because
 * the code that follows is rewritten with them: a function gets a full definition with a parameter
 * list, a macro gets markers in place of names.
 */
#include "examples/BlockRecipe.h"

#include "common/Text.h"
#include "examples/RecipeText.h"

#include <QSet>

namespace {

const QChar localSign(0xa7);

QString localMarker(const QString& name)
{
    return localSign + name + localSign;
}

TDataType readType(RecipeText& recipe)
{
    const TDataType type = dataTypeFromName(recipe.name());
    if (type == TDataType::None)
        recipe.fail("expected a type");
    return type;
}

/// `[output] [uniform] type name [= default]`, where a name with blanks stands in double quotes.
void readPort(RecipeText& recipe, TShaderBlock& block)
{
    const bool isOutput = recipe.take("output");
    TPortFlags flags = TPortFlag::FixedVariable;
    flags.setFlag(TPortFlag::Uniform, recipe.take("uniform"));
    const TDataType type = readType(recipe);
    const std::optional<QString> quoted = recipe.takeText();
    const QString name = quoted ? *quoted : recipe.name();
    if (isOutput) {
        // An output named Mask gets the same marker that @Mask in a macro body turns into.
        block.addOutput(name, type, flags)->variable = localMarker(name);
        return;
    }
    const bool hasDefault = recipe.take("=");
    TShaderInput* input =
        block.addInput(name, type, flags | (hasDefault ? TPortFlag::UseDefault : TPortFlag::Required));
    input->variable = recipeSpelling(name);
    if (hasDefault)
        input->defaultValue = recipe.constant();
}

void defineFunction(TShaderBlock& block, QString body)
{
    QStringList parameters;
    for (const auto& input : block.inputs)
        parameters << input->storagePrefix() + rslTypeName(input->type) + ' ' + input->variable;
    // Indents each line that has text; the lookahead passes over empty ones.
    body.replace(QRegularExpression("^(?=.)", QRegularExpression::MultilineOption), "    ");
    // A single arg call fills all four places, so a %1 inside the body stays as it is.
    block.initCode = QString("%1 %2(%3)\n{\n%4}\n")
                         .arg(rslTypeName(block.outputs.front()->type), block.evalCode, parameters.join("; "), body);
}

/// A recipe writes "$name" for an input and "@name" for a local, where the macro has markers.
void defineMacro(TShaderBlock& block, QString body)
{
    // Markers count from 1 in the order of the inputs. The word boundary keeps $Size from matching
    // the start of $SizeMax.
    for (int number = 1; const auto& input : block.inputs)
        body.replace(QRegularExpression("\\$" + input->variable + "\\b"), portMarker(number++));

    const QRegularExpression local(R"(@(\w+))");
    QSet<QString> locals;
    for (auto matches = local.globalMatch(body); matches.hasNext();)
        locals << matches.next().captured(1);
    // Counts distinct names: a body with @t twice and @Result once gives 2.
    block.recordValue = locals.size();
    block.initCode = body.replace(local, localMarker("\\1"));
    // The macro's value is read from this local, so the body has to set @Result.
    block.evalCode = localMarker("Result");
}

} // namespace

std::unique_ptr<TUserBlock> takeUserBlock(RecipeText& recipe)
{
    const bool isFunction = recipe.take("function");
    if (!isFunction && !recipe.take("macro"))
        return nullptr;

    const TDataType result = readType(recipe);
    const QString name = recipe.name();
    std::unique_ptr<TUserBlock> entry;
    if (isFunction)
        entry = std::make_unique<TFunction>(result, name, QString());
    else
        entry = std::make_unique<TMacro>(result, name, QString());

    TShaderBlock& block = *entry->block;
    recipe.expect("(");
    do
        readPort(recipe, block);
    while (recipe.take(","));
    recipe.expect(")");
    block.description = recipe.text();
    (isFunction ? defineFunction : defineMacro)(block, recipe.code());
    return entry;
}

QString recipeSpelling(QString name)
{
    // "Noise (vector)" becomes "Noise", but "Blend (RGB)" becomes "BlendRGB", since only a
    // lower-case word in brackets is dropped whole.
    return name.remove(QRegularExpression(R"( |\([a-z]+\)|[()])"));
}
