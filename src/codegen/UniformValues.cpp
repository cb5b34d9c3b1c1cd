#include "codegen/UniformValues.h"

#include "blocks/MacroExpansion.h"
#include "codegen/FunctionDefinition.h"
#include "codegen/MacroBodyLocals.h"

#include <QRegularExpression>

#include <unordered_set>

namespace {

bool isUniformGlobal(const QString& name)
{
    static const QStringList names = {"alpha", "E", "time", "dtime"};
    return names.contains(name);
}

/// All that a call writes comes from the same arguments, so once one of the variables that it writes has to be uniform,
/// the others can be too. They are declared alike, down to the direction of fresnel that nobody reads, since a
/// compiler may take the whole call for varying for the sake of one varying variable.
bool writesAsAWhole(const TShaderBlock& block)
{
    return callsAFunction(block);
}

bool writesOneOf(const LocalsOfStatement& statement, const QStringList& locals)
{
    return std::ranges::any_of(statement.written, [&](const QString& local) { return locals.contains(local); });
}

/// The locals, with every local that a statement which writes one of them reads, and so on back.
QStringList withWhatTheyRead(QStringList locals, const std::vector<LocalsOfStatement>& statements)
{
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& statement : statements)
            if (writesOneOf(statement, locals))
                for (const QString& local : statement.read)
                    if (!locals.contains(local)) {
                        locals << local;
                        grew = true;
                    }
    }
    return locals;
}

/// What a macro's template keeps in locals that it declares uniform itself, or that such a local reads.
std::vector<const TShaderOutput*> sourcesKeptUniform(const TShaderBlock& macro)
{
    if (!macro.initCode.contains(QLatin1String("uniform")))
        return {};
    const std::vector<LocalsOfStatement> statements = localsOfStatements(macro.initCode);
    QStringList locals;
    for (const auto& statement : statements)
        if (statement.declaresUniform)
            locals << statement.written;
    locals = withWhatTheyRead(locals, statements);

    std::vector<const TShaderOutput*> sources;
    for (const auto& statement : statements)
        if (writesOneOf(statement, locals))
            for (const int number : statement.arguments)
                if (number >= 1 && number <= static_cast<int>(macro.inputs.size()) && macro.inputs[number - 1]->source)
                    sources.push_back(macro.inputs[number - 1]->source);
    return sources;
}

QStringList escaped(const QStringList& texts)
{
    QStringList escaped;
    for (const QString& text : texts)
        escaped << QRegularExpression::escape(text);
    return escaped;
}

void mark(const TShaderOutput& output)
{
    auto& marked = output.owner->uniformOutputs;
    if (!holdsUniformValue(output))
        marked.push_back(&output);
}

} // namespace

void markUniformValues(const TShaderBlock& root, const TBlockList& network)
{
    std::vector<const TShaderOutput*> pending;
    for (const auto& input : root.inputs)
        if (input->source && isUniformGlobal(input->name))
            pending.push_back(input->source);
    // The root reads what the collect pass reached, which saves a walk of its own.
    for (const auto& block : network)
        if (block->blockClass == TBlockClass::Macro && !block->reachedThrough.empty())
            std::ranges::copy(sourcesKeptUniform(*block), std::back_inserter(pending));

    std::unordered_set<const TShaderBlock*> walked;
    while (!pending.empty()) {
        const TShaderOutput* output = pending.back();
        pending.pop_back();
        mark(*output);
        const TShaderBlock& block = *output->owner;
        if (!walked.insert(&block).second)
            continue;
        if (writesAsAWhole(block))
            for (const auto& other : block.outputs)
                mark(*other);
        for (const auto& input : block.inputs)
            if (input->source)
                pending.push_back(input->source);
    }
}

bool holdsUniformValue(const TShaderOutput& output)
{
    return std::ranges::find(output.owner->uniformOutputs, &output) != output.owner->uniformOutputs.end();
}

QString bodyForUniformValues(const TShaderBlock& macro)
{
    // The locals that hold such a value: those that outputs deliver, and those that the result is computed from.
    QStringList locals;
    for (const auto& output : macro.outputs)
        if (holdsUniformValue(*output) && output->variable.startsWith(localSign) &&
            output->variable.endsWith(localSign))
            locals << output->variable;
    static const QRegularExpression marker(QString("%1[^%1]+%1").arg(localSign));
    if (!macro.outputs.empty() && holdsUniformValue(*macro.outputs.front()))
        for (auto matches = marker.globalMatch(macro.evalCode); matches.hasNext();)
            locals << matches.next().captured();
    if (locals.isEmpty())
        return macro.initCode;
    locals = withWhatTheyRead(locals, localsOfStatements(macro.initCode));

    // A type that begins a statement and declares one of them, as in "float §1§ = comp( %1%, 1 );".
    const QRegularExpression declaration(
        QString(R"((^|[;{}\n])(\s*)(?=(?:color|float|matrix|normal|point|string|vector)\s+(?:%1)))")
            .arg(escaped(locals).join('|')));
    return QString(macro.initCode).replace(declaration, R"(\1\2uniform )");
}
