#pragma once

#include "support/FakeRenderer.h"
#include "support/HostScripts.h"
#include "support/Printers.h"
#include "support/SampleShaders.h"
#include "support/ShaderOwners.h"

#include <gmock/gmock.h>

/// For tests that have the host run a shader's support scripts, and look at what comes of it.
class ScriptFixture : public testing::Test {
protected:
    using enum ShaderDefinitionType;

    /// Writes the shader's scripts, and has the host build a material, light or camera from its definition script.
    template <class Owner>
    Owner& build(const KvShaderDefinition& shader, const QString& subFolder = {})
    {
        writeScripts(shader);
        return attach<Owner>(shader, subFolder);
    }

    /// Has the host build a material, light or camera from the definition script that is there.
    template <class Owner>
    Owner& attach(const KvShaderDefinition& shader, const QString& subFolder = {})
    {
        auto* owner = new Owner;
        if constexpr (std::is_base_of_v<KvMaterial, Owner>)
            addBall("Ball", owner);
        else
            kvScene->addNode(owner);
        owner->setName("Item");
        EXPECT_TRUE(owner->setDefinitionFile("support/Tinctor/" + shader.getRelativeFolderPath() + subFolder + '/' +
                                             shader.getName() + "Def.hvs"))
            << hostLog();
        return *owner;
    }

    /// What the renderer gets, after the render-time scripts.
    KvSceneSnapshot snapshot() const { return renderer->beginRender(*kvScene->getCurrentCamera(), 0); }

    template <class Property>
    static Property& property(const KvElement& owner, const QString& name)
    {
        auto* found = qobject_cast<Property*>(owner.findProperty(name));
        if (!found)
            throw std::runtime_error("No such property: " + name.toStdString());
        return *found;
    }

    /// Each value as "name=text" or "name=numbers".
    static QStringList describe(const KvShaderValues& values)
    {
        QStringList texts;
        for (const auto& [name, value] : values) {
            QStringList numbers;
            for (const float number : value.numbers)
                numbers << QString::number(number);
            texts << name + '=' + value.text + numbers.join(' ');
        }
        return texts;
    }

    static QStringList tokensOf(const KvShaderOwner& owner, int shader = 0)
    {
        return describe(owner.getShaders().at(shader)->evaluate().tokens);
    }

    SampleShaders samples;
    ActiveFakeRenderer renderer;
};
