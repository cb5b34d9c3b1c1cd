#pragma once

#include "blocks/TShaderBlock.h"

#include <unordered_set>

/// What the walks from a block up its wires have in common: the path, on which a cycle shows, and the list of the
/// shader parameters that they come across.
class UpstreamWalk {
public:
    /// The generator recurses along the wires; a longer chain of blocks than this could exhaust the stack.
    static constexpr int longestChain = 4000;

    /// Keeps a block on the path for as long as it lives. Throws a GenerationError when the block is already there.
    class Step {
    public:
        Step(UpstreamWalk& walk, TShaderBlock& block);
        ~Step();
        Q_DISABLE_COPY_MOVE(Step)

        /// Asks to walk the block's inputs, which is granted `limit` times at most. Walking them once for every route
        /// to the block would take exponential time.
        bool mayWalkInputs(int limit) { return m_visit.walks++ < limit; }

    private:
        friend UpstreamWalk;
        struct Visit {
            bool onPath = false;
            int walks = 0;
            int chain = 1; ///< The length of the longest chain that is known to end in the block.
        };

        UpstreamWalk& m_walk;
        Visit& m_visit;
        Step* m_downstream;
        int m_depth;
    };

    /// The walk adds to `parameters`, which may hold ports already.
    explicit UpstreamWalk(ShaderParameterList& parameters);

    /// Makes room for the visits of that many blocks at once, rather than again and again as the walk meets them.
    void expectBlocks(std::size_t count) { m_visits.reserve(count); }

    /// Whether an unconnected input can stand for a shader parameter of its own.
    static bool isPromotable(const TShaderInput& input);
    /// Lists an input as a parameter with a generated name or, when the shader writes it, with its own.
    void promote(TShaderInput& input);
    /// Lists a user parameter under its variable. Global ones are no parameters of the shader.
    void addUserParameter(TShaderOutput& parameter, bool includeGlobals);
    void addUserParameters(const TShaderBlock& parameterBlock, bool includeGlobals);

private:
    /// False when the port is there already.
    bool list(TShaderInOutBase& port);

    ShaderParameterList& m_parameters;
    std::unordered_set<const TShaderInOutBase*> m_listed;
    std::unordered_set<const TShaderBlock*> m_listedBlocks;
    std::unordered_map<const TShaderBlock*, Step::Visit> m_visits;
    Step* m_current = nullptr;
};
