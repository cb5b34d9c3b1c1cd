/*
 * Adds simple scene nodes, lists an owner's shaders, and runs scripts under a pretended host
 * version.
 */
#include "support/ShaderOwners.h"

#include "kvcore/script/KvScript.h"

#include <QMetaEnum>

KvNode* addBall(const QString& name, KvMaterial* material)
{
    auto node = std::make_unique<KvNode>(name);
    node->addShape(KvShapeKind::Sphere, material);
    // Ownership moves to the scene.
    return kvScene->addNode(std::move(node));
}

KvMaterial* materialOf(const KvNode* node)
{
    return node->getMaterials().first();
}

QStringList describeShaders(const KvShaderOwner* owner)
{
    QStringList shaders;
    for (const KvRSLShader* shader : owner->getShaders()) {
        const QString type = QMetaEnum::fromType<KvRSLShader::ShaderType>().valueToKey(shader->getShaderType());
        shaders << type + ' ' + shader->getShaderFile();
    }
    return shaders;
}

bool runOnHostVersion(int version, const QString& code, const QString& global, QObject* object)
{
    // The new App inherits all but its version from the real one, fetched through the global
    // object because a bare App could mean the variable being declared. No newline follows, so the
    // code keeps its line numbers.
    const QString olderApp = "var App = Object.create( (function() { return this; })().App, { version: { value: " +
                             QString::number(version) + " } } );";
    KvScript script;
    script.setCode(olderApp + code);
    if (object)
        script.setGlobal(global, object);
    return script.execute();
}
