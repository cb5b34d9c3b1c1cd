#pragma once

#include <memory>

class TShaderBlock;
class TShaderInOutBase;

/// An unconnected clone of a block, on which an editor works until it commits.
///
/// A port of the clone is paired with the port it was copied from. Ports added to the clone later have no partner,
/// whatever they are called.
class WorkingCopy {
public:
    /// The edited block must outlive the copy and stay unchanged meanwhile.
    explicit WorkingCopy(TShaderBlock* editedBlock);
    ~WorkingCopy();

    [[nodiscard]] TShaderBlock* block() const { return m_copy.get(); }

    /// Whether the partner of a port of the copy is connected.
    [[nodiscard]] static bool isConnected(const TShaderInOutBase& port);

    /// Replaces the edited block's ports and texts with those of the copy. A connection survives exactly when its port
    /// still has a partner of the same type. To be called once at most.
    void commit();

private:
    TShaderBlock* m_editedBlock;
    std::unique_ptr<TShaderBlock> m_copy;
};
