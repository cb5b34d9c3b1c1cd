/*
 * Keeps one named marker item in the scene and writes a section of its own after the base class's
 * data. On loading, that section is told apart by its id.
 */
#include "plugin/TPigmentorNode.h"

#include "kvcore/scene/KvScene.h"

namespace {

constexpr char itemName[] = "SS__PigmentorNode__";
constexpr short markerSection = 1641;
constexpr qint32 markerValue = 1;

} // namespace

TPigmentorNode::TPigmentorNode() : KvSimpleSceneData(itemName, true) {}

TPigmentorNode* TPigmentorNode::inScene()
{
    return qobject_cast<TPigmentorNode*>(kvScene->findDataItem(itemName));
}

void TPigmentorNode::loadSection(KvInFile* file, short sectionId)
{
    if (sectionId != markerSection) {
        KvSimpleSceneData::loadSection(file, sectionId);
        return;
    }
    // The item being loaded may itself be the one found, and must not remove itself.
    if (TPigmentorNode* other = inScene(); other && other != this)
        kvScene->removeDataItem(other);
    // The value is not used, but reading it takes it out of the section.
    file->readInt();
}

void TPigmentorNode::save(KvOutFile* file) const
{
    KvSimpleSceneData::save(file);
    file->startSection(markerSection);
    file->writeInt(markerValue);
    file->endSection();
}
