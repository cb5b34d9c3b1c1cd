#pragma once

#include "kvcore/plugin/KvVersion.h"

#include <vector>

class KvClassFactory;

/// What a module tells the host about itself. The module owns it, and the factories it lists.
class KvPlugin {
public:
    explicit KvPlugin(QString name) : m_name(std::move(name)) {}

    [[nodiscard]] const QString& getName() const { return m_name; }

    [[nodiscard]] const QString& getDescription() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }

    [[nodiscard]] KvVersion getVersion() const { return m_version; }
    void setVersion(KvVersion version) { m_version = version; }

    [[nodiscard]] const std::vector<KvClassFactory*>& getClassFactories() const { return m_factories; }
    void addClassFactory(KvClassFactory* factory) { m_factories.push_back(factory); }

private:
    QString m_name;
    QString m_description;
    KvVersion m_version{};
    std::vector<KvClassFactory*> m_factories;
};
