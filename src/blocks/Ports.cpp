/*
 * Builds the ports of a block and maintains the wires between them. A wire is recorded at both
 * ends, in the output's targets and in the input's source, and the functions here change the two
 * together. The destructors break the wires that are left, so that neither end keeps a pointer to
 * a deleted port.
 */
#include "blocks/Ports.h"

#include "blocks/TShaderBlock.h"

TShaderInOutBase::TShaderInOutBase(TShaderBlock* owner, const QString& name, TDataType type, TPortFlags flags,
                                   TMapMode mapMode, QString mapVariable)
    : owner(owner), name(name), label(name), defaultValue(defaultValueOf(type)), type(type),
      propertyClass(propertyClassOf(type)), flags(flags), mapMode(mapMode), mapVariable(std::move(mapVariable))
{
    // The parameters hide the members of the same name, hence the "this->"; has() below reads the
    // member.
    if (mapMode == TMapMode::Mapped) {
        this->flags |= TPortFlag::MapCompanion;
        this->mapMode = TMapMode::NotMappable;
    }
    if (has(TPortFlag::Global) || has(TPortFlag::FixedVariable))
        variable = name;
}

QString TShaderInOutBase::getTypeName(bool withStorage, bool omitOutput) const
{
    if (!withStorage)
        return dataTypeName(type);
    const bool isOutput = dynamic_cast<const TShaderOutput*>(this) != nullptr;
    QString direction;
    // An input with the flags Output and Varying and the type float thus reads "inout varying
    // float".
    if (has(TPortFlag::Output) || (isOutput && !omitOutput))
        direction = isOutput ? "output " : "inout ";
    return direction + storagePrefix() + dataTypeName(type);
}

bool TShaderInOutBase::setTypeName(const QString& typeName)
{
    // Only the type changes; the default value and the property class stay as they were.
    type = dataTypeFromName(typeName);
    return type != TDataType::None;
}

bool TShaderInOutBase::setPropertyClassName(const QString& className)
{
    propertyClass = propertyClassFromName(className);
    return propertyClass != TPropertyClass::None;
}

QString TShaderInOutBase::storagePrefix() const
{
    return has(TPortFlag::Uniform) ? "uniform " : has(TPortFlag::Varying) ? "varying " : "";
}

TShaderInput::TShaderInput(TShaderBlock* owner, const QString& name, TDataType type, TPortFlags flags)
    : TShaderInOutBase(owner, name, type, flags, TMapMode::NotMappable, {})
{
}

TShaderInput::~TShaderInput()
{
    disconnect();
}

void TShaderInput::disconnect()
{
    // The output does the work, as it holds the list of targets; it also clears the source of this
    // input.
    if (source)
        source->disconnect(this);
}

void TShaderInput::moveConnectionTo(TShaderInput& other)
{
    if (!source || &other == this)
        return;
    // Must come before the search: if both inputs hang on the same output, this erases an entry
    // and shifts the others. Targets { other, this } become { this }, then { other }.
    other.disconnect();
    *std::ranges::find(source->targets, this) = &other;
    other.source = std::exchange(source, nullptr);
    other.constant.clear();
}

TShaderOutput::TShaderOutput(TShaderBlock* owner, const QString& name, TDataType type, TPortFlags flags,
                             TMapMode mapMode, const QString& mapVariable)
    : TShaderInOutBase(owner, name, type, flags, mapMode, mapVariable)
{
}

TShaderOutput::~TShaderOutput()
{
    disconnectAll();
}

void TShaderOutput::connect(TShaderInput* input)
{
    // Keeps an input to one source and one entry; connecting it again to the same output moves it
    // to the end of the targets.
    input->disconnect();
    targets.push_back(input);
    input->source = this;
    input->constant.clear();
}

void TShaderOutput::disconnect(TShaderInput* input)
{
    // An input that hangs on another output is not in the list and keeps its source.
    if (std::erase(targets, input) > 0)
        input->source = nullptr;
}

void TShaderOutput::disconnectAll()
{
    moveConnectionsTo(nullptr);
}

void TShaderOutput::moveConnectionsTo(TShaderOutput* other)
{
    // The list is emptied before the loop, so that handing the connections to this same output
    // refills it instead of growing it during the iteration.
    for (TShaderInput* input : std::exchange(targets, {})) {
        input->source = other;
        if (other)
            other->targets.push_back(input);
    }
}

bool TShaderOutput::feedsRenderTimeOnly() const
{
    // Also true for an output without targets.
    return std::ranges::all_of(targets, [](const TShaderInput* input) { return input->owner->isRenderTimeBlock(); });
}
