#pragma once

#include "scene/NodeShaders.h"
#include "scene/SurfaceShaders.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/HostScripts.h"
#include "support/Printers.h"
#include "support/SampleShaders.h"
#include "support/ShaderOwners.h"

#include <QLineEdit>

#include <gmock/gmock.h>

/// For tests that put sample shaders on the items of a scene.
class SceneFixture : public testing::Test {
protected:
    using enum ShaderDefinitionType;

    /// Applies a shader to one node's surface, as a drop does.
    static void applyTo(const KvNode* node, const KvShaderDefinition& shader, VolumeType kind = VolumeType::Atmosphere)
    {
        const MaterialList targets = {materialOf(node)};
        applyShaderToSurfaces(&targets, &shader, true, shader.type, nullptr, kind);
    }

    static void resetOn(const KvNode* node, ShaderDefinitionType type, VolumeType kind = VolumeType::Atmosphere)
    {
        const MaterialList targets = {materialOf(node)};
        applyShaderToSurfaces(&targets, nullptr, true, type, nullptr, kind, type != Surface);
    }

    template <class Node>
    static Node* addNode(const QString& name, bool selected = false)
    {
        Node* node = kvScene->addNode(std::make_unique<Node>());
        node->setName(name);
        node->select(selected);
        return node;
    }

    static QStringList shadersOn(const KvNode* node) { return describeShaders(materialOf(node)); }

    /// The shaders of the light or camera that has this name now.
    static QStringList shadersOf(const QString& nodeName)
    {
        const KvNode* node = kvScene->findNode(nodeName);
        return node ? describeShaders(node) : QStringList{"no such node"};
    }

    /// Announces the name dialog. It is accepted with `typed`, or as proposed when that is null; "" cancels it.
    static void expectNamePrompt(const QString& title, const QString& proposal, const QString& typed = {})
    {
        expectAnyDialog([=](QDialog& dialog) {
            auto* field = dialog.findChild<QLineEdit*>();
            EXPECT_EQ(dialog.windowTitle(), title);
            EXPECT_EQ(field ? field->text() : QString(), proposal);
            if (field && !typed.isNull())
                field->setText(typed);
            dialog.done(field && !field->text().isEmpty() ? QDialog::Accepted : QDialog::Rejected);
        });
    }

    SampleShaders samples;
};
