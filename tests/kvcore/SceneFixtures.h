/*
 * Shared helpers that fill the global scene and look things up in it.
 */
#pragma once

#include "kvcore/KvApp.h"
#include "kvcore/scene/KvScene.h"
#include "support/HostScripts.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

inline KvNode* addShapeNode(const QString& name, KvShapeKind kind = KvShapeKind::Sphere, KvMaterial* material = nullptr)
{
    /* The scene takes ownership; the pointer returned is only borrowed. */
    KvNode* node = kvScene->addNode(std::make_unique<KvNode>(name));
    node->addShape(kind, material);
    return node;
}

template <class Property>
Property& propertyOf(const KvElement& element, const QString& name)
{
    auto* property = qobject_cast<Property*>(element.findProperty(name));
    /* Throwing makes a misspelt name fail its test instead of crashing it. */
    if (!property)
        throw std::runtime_error("no such property: " + name.toStdString());
    return *property;
}

MATCHER_P(Mentions, text, "")
{
    return arg.contains(text);
}
