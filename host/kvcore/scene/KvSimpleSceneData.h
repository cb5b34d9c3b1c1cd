#pragma once

#include "kvcore/KvBase.h"
#include "kvcore/scene/KvSectionFile.h"

/// A named item that a plug-in keeps with the scene. Subclasses store their own sections after the host's.
class KvSimpleSceneData : public KvBase {
    Q_OBJECT

public:
    /// A persistent item belongs in a saved scene; any other lasts only as long as the scene is open.
    KvSimpleSceneData(const QString& name, bool persistent);

    bool isPersistent() const { return m_persistent; }

    virtual void save(KvOutFile* file) const;

    /// Hands every section that `save` wrote to `loadSection`. False when the data is damaged.
    [[nodiscard]] bool load(KvInFile* file);

    /// Reads one section; unknown ones are passed over.
    virtual void loadSection(KvInFile* file, short sectionId);

private:
    bool m_persistent;
};
