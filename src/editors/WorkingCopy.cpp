#include "editors/WorkingCopy.h"

#include "blocks/TShaderBlock.h"

namespace {

/// The edited block's port whose connections a port of the copy takes over, if any.
template <class Port>
Port* predecessorOf(const Port& copy)
{
    return copy.origin && copy.origin->type == copy.type ? static_cast<Port*>(copy.origin) : nullptr;
}

} // namespace

WorkingCopy::WorkingCopy(TShaderBlock* editedBlock) : m_editedBlock(editedBlock), m_copy(editedBlock->clone()) {}

WorkingCopy::~WorkingCopy() = default;

bool WorkingCopy::isConnected(const TShaderInOutBase& port)
{
    if (const auto* input = dynamic_cast<const TShaderInput*>(port.origin))
        return input->source != nullptr;
    const auto* output = dynamic_cast<const TShaderOutput*>(port.origin);
    return output && !output->targets.empty();
}

void WorkingCopy::commit()
{
    for (const auto& input : m_copy->inputs)
        if (TShaderInput* old = predecessorOf(*input))
            old->moveConnectionTo(*input);
    for (const auto& output : m_copy->outputs)
        if (TShaderOutput* old = predecessorOf(*output))
            old->moveConnectionsTo(output.get());
    // The old ports go with whatever connections they still have.
    m_copy->clone(*m_editedBlock, true);
}
