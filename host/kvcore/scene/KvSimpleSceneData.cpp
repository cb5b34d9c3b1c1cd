/*
 * Writes an item's name and persistence flag as one numbered section and reads them back section
 * by section through the virtual `loadSection`, which a subclass can extend with ids of its own.
 */
#include "kvcore/scene/KvSimpleSceneData.h"

namespace {

constexpr short identitySection = 1;

} // namespace

KvSimpleSceneData::KvSimpleSceneData(const QString& name, bool persistent) : KvBase(name), m_persistent(persistent) {}

void KvSimpleSceneData::save(KvOutFile* file) const
{
    file->startSection(identitySection);
    file->writeString(getName());
    file->writeInt(m_persistent ? 1 : 0);
    file->endSection();
}

bool KvSimpleSceneData::load(KvInFile* file)
{
    while (const std::optional<short> id = file->enterSection()) {
        loadSection(file, *id);
        file->leaveSection();
    }
    return !file->hasError();
}

void KvSimpleSceneData::loadSection(KvInFile* file, short sectionId)
{
    if (sectionId != identitySection)
        return;
    const QString name = file->readString();
    const bool persistent = file->readInt() != 0;
    // Nothing is assigned until both reads have succeeded, so damaged data leaves the item as it
    // was.
    if (file->hasError())
        return;
    setName(name);
    m_persistent = persistent;
}
