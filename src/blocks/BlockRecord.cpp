/*
 * Reads and writes blocks as binary records. A record has no field names or tags, so the reading
 * and writing functions must go through the fields in the same order. The version at its start
 * tells which fields are present: loading skips those that are newer than the record, while saving
 * writes all of them under the current version.
 */
#include "blocks/TParameterBlock.h"
#include "common/BinaryStream.h"

namespace {

/// The versions of a block record, named after what each brought.
enum RecordVersion : qint32 {
    // A new field needs a new version here, a test for it where it is read, and a write at the
    // same position.
    withRangeAndGroup = 2,
    withInitCode = 3,
    withRecordValue = 4,
    withRequiredBlocks = 5,
    withAnnotation = 6,
    withGlobalCode = 7,
    withLabels = 8,
    withMaps = 9,
    withPasses = 10,
    // Must equal the newest version above, or the reader would skip fields that were written.
    currentRecord = 10,
};

/// Far beyond any real network, and small enough for sums of a damaged record's positions and sizes not to overflow.
constexpr int largestCoordinate = 1 << 24;

/// Reads the fields with which both kinds of entry begin.
template <class Port, class... MapArguments>
std::unique_ptr<Port> readPort(BinaryReader& stream, TShaderBlock& owner, const MapArguments&... map)
{
    // Type and flags are read into variables first because the order in which arguments are
    // evaluated is not fixed. The name is the only read left among the constructor's arguments, so
    // it is sure to come third.
    const auto type = stream.readCode<TDataType>();
    const TPortFlags flags(QFlag(stream.readInt()));
    auto port = std::make_unique<Port>(&owner, stream.readStreamString(), type, flags, map...);
    port->variable = stream.readStreamString();
    port->defaultValue = stream.readStreamString();
    return port;
}

std::unique_ptr<TShaderInput> readInput(BinaryReader& stream, TShaderBlock& owner, int version)
{
    auto input = readPort<TShaderInput>(stream, owner);
    input->constant = stream.readStreamString();
    // Older records go straight on to the next port here, so reading these fields from them would
    // shift everything that follows.
    if (version >= withLabels) {
        input->label = stream.readStreamString();
        input->propertyClass = stream.readCode<TPropertyClass>();
    }
    return input;
}

std::unique_ptr<TShaderOutput> readOutput(BinaryReader& stream, TShaderBlock& owner, int version)
{
    // Starts out as not mappable, which is what an output from a record before `withMaps` remains.
    auto output = readPort<TShaderOutput>(stream, owner, TMapMode::NotMappable, QString());
    if (version >= withRangeAndGroup) {
        output->valueRange = stream.readStreamString();
        output->group = stream.readStreamString();
    }
    if (version >= withLabels) {
        output->label = stream.readStreamString();
        output->propertyClass = stream.readCode<TPropertyClass>();
        output->value = stream.readStreamString();
    }
    if (version >= withMaps) {
        output->mapVariable = stream.readStreamString();
        output->mapMode = stream.readCode<TMapMode>();
    }
    return output;
}

// The counterpart of readPort(); the order of the two must match.
void writePort(BinaryWriter& stream, const TShaderInOutBase& port)
{
    stream.writeCode(port.type);
    stream.writeCode(port.flags);
    stream.writeStreamString(port.name);
    stream.writeStreamString(port.variable);
    stream.writeStreamString(port.defaultValue);
}

void writeInput(BinaryWriter& stream, const TShaderInput& input)
{
    writePort(stream, input);
    stream.writeStreamString(input.constant);
    stream.writeStreamString(input.label);
    stream.writeCode(input.propertyClass);
}

// No version tests are needed here, as saveToStream() marks the record as current.
void writeOutput(BinaryWriter& stream, const TShaderOutput& output)
{
    writePort(stream, output);
    stream.writeStreamString(output.valueRange);
    stream.writeStreamString(output.group);
    stream.writeStreamString(output.label);
    stream.writeCode(output.propertyClass);
    stream.writeStreamString(output.value);
    stream.writeStreamString(output.mapVariable);
    stream.writeCode(output.mapMode);
}

} // namespace

void TShaderBlock::loadFromStream(BinaryReader& stream)
{
    // Fields that an old record lacks are not assigned below, so they keep what clear() leaves in
    // them.
    clear();
    const int version = stream.readInt();
    blockClass = stream.readCode<TBlockClass>();
    caption = stream.readStreamString();
    description = stream.readStreamString();
    evalCode = stream.readStreamString();
    // A damaged value of 2000000000 becomes 16777216. Even four such limits add up to only
    // 67108864, far within an int.
    for (int* coordinate : {&x, &y, &width, &height})
        *coordinate = std::clamp(stream.readInt(), -largestCoordinate, largestCoordinate);
    if (version >= withInitCode)
        initCode = stream.readStreamString();
    if (version >= withRecordValue)
        recordValue = stream.readInt();
    if (version >= withRequiredBlocks)
        requiredBlocks = stream.readStreamString();
    if (version >= withAnnotation)
        annotation = stream.readStreamString();
    if (version >= withGlobalCode)
        globalCode = stream.readStreamString();

    // The count comes from the record and may be damaged. Testing for the end of the data keeps a
    // huge count from adding ports without end, and a negative one reads none.
    for (int left = stream.readInt(); left > 0 && !stream.wasCutShort(); --left)
        inputs.push_back(readInput(stream, *this, version));
    for (int left = stream.readInt(); left > 0 && !stream.wasCutShort(); --left)
        outputs.push_back(readOutput(stream, *this, version));

    // Stands after the ports, although it belongs to the block, because that is where
    // saveToStream() puts it.
    if (version >= withPasses)
        blockFlags = QFlag(stream.readInt());
}

void TShaderBlock::saveToStream(BinaryWriter& stream, ConnectionList* connections) const
{
    stream.writeInt(currentRecord);
    stream.writeCode(blockClass);
    stream.writeStreamString(caption);
    stream.writeStreamString(description);
    stream.writeStreamString(evalCode);
    // The same four values in the same order as in loadFromStream().
    for (const int coordinate : {x, y, width, height})
        stream.writeInt(coordinate);
    stream.writeStreamString(initCode);
    stream.writeInt(recordValue);
    stream.writeStreamString(requiredBlocks);
    stream.writeStreamString(annotation);
    stream.writeStreamString(globalCode);

    // Each list is preceded by its length, which the loops in loadFromStream() count down.
    stream.writeInt(static_cast<qint32>(inputs.size()));
    for (const auto& input : inputs)
        writeInput(stream, *input);
    stream.writeInt(static_cast<qint32>(outputs.size()));
    for (const auto& output : outputs)
        writeOutput(stream, *output);

    stream.writeCode(blockFlags);
    // The connections are not part of the record; they go to the caller's list.
    listConnections(connections);
}

void TParameterBlock::loadFromStream(BinaryReader& stream)
{
    TShaderBlock::loadFromStream(stream);
    // Can only be done after the base class has read the caption. Just this exact caption is
    // replaced; others stay as they were saved.
    if (caption == "Parameters")
        caption = standardCaption;
}
