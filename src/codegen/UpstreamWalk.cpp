/*
 * Keeps the path and the parameter list for walks up the wires. Each Step links itself to the one
 * that was current, so the living Steps form the path and must end in the reverse of the order in
 * which they began. Ports pass through one set on their way to the list, so a port that comes up
 * again is neither listed nor renamed.
 */
#include "codegen/UpstreamWalk.h"

#include "blocks/UniqueNames.h"
#include "codegen/GenerationError.h"

UpstreamWalk::Step::Step(UpstreamWalk& walk, TShaderBlock& block)
    : m_walk(walk), m_visit(walk.m_visits[&block]), m_downstream(walk.m_current),
      m_depth(m_downstream ? m_downstream->m_depth + 1 : 0)
{
    if (m_visit.onPath)
        throw GenerationError(block, QString("Recursive call at Block \"%1\"!").arg(block.caption));
    // The depth counts the blocks downstream of this one, and the chain those known to end in it,
    // itself included. A block at depth 3,000 with a known chain of 1,001 is refused here, before
    // its inputs are walked.
    if (m_depth + m_visit.chain > longestChain)
        throw GenerationError(block,
                              QString("The chain of blocks through Block \"%1\" is too long.").arg(block.caption));
    // Set only after both checks, since a constructor that throws runs no destructor to undo it.
    m_visit.onPath = true;
    m_walk.m_current = this;
}

UpstreamWalk::Step::~Step()
{
    m_visit.onPath = false;
    m_walk.m_current = m_downstream;
    if (m_downstream)
        m_downstream->m_visit.chain = std::max(m_downstream->m_visit.chain, m_visit.chain + 1);
}

UpstreamWalk::UpstreamWalk(ShaderParameterList& parameters)
    : m_parameters(parameters), m_listed(parameters.begin(), parameters.end())
{
}

bool UpstreamWalk::isPromotable(const TShaderInput& input)
{
    return !input.variable.isEmpty() && !input.variable.startsWith('$') && !input.has(TPortFlag::Global);
}

void UpstreamWalk::promote(TShaderInput& input)
{
    if (!list(input))
        return;
    if (!input.has(TPortFlag::Output))
        input.codeName = "___i" + makeUniqueName(true);
    else if (input.codeName.isEmpty())
        input.codeName = input.variable;
}

void UpstreamWalk::addUserParameter(TShaderOutput& parameter, bool includeGlobals)
{
    if ((includeGlobals || !parameter.has(TPortFlag::Global)) && list(parameter))
        parameter.codeName = parameter.variable;
}

void UpstreamWalk::addUserParameters(const TShaderBlock& parameterBlock, bool includeGlobals)
{
    // The first call for a block settles includeGlobals for it; a later call with another value
    // adds nothing.
    if (m_listedBlocks.insert(&parameterBlock).second)
        for (const auto& parameter : parameterBlock.outputs)
            addUserParameter(*parameter, includeGlobals);
}

bool UpstreamWalk::list(TShaderInOutBase& port)
{
    const bool isNew = m_listed.insert(&port).second;
    if (isNew)
        m_parameters.push_back(&port);
    return isNew;
}
