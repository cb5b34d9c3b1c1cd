#include "kvcore/KvCollector.h"

#include "kvcore/KvBase.h"

namespace {

bool isInUse(const QObject& object)
{
    const auto* base = qobject_cast<const KvBase*>(&object);
    return base ? base->isInUse() : object.parent() != nullptr;
}

} // namespace

KvCollector::Hold::Hold(KvCollector& collector) : m_collector(collector)
{
    ++m_collector.m_holds;
}

KvCollector::Hold::~Hold()
{
    --m_collector.m_holds;
    m_collector.scheduleSweep();
}

KvCollector::~KvCollector()
{
    delete m_trigger;
    sweep();
}

void KvCollector::release(QObject* object)
{
    m_released.emplace_back(object);
    scheduleSweep();
}

void KvCollector::sweep()
{
    if (m_holds > 0)
        return;
    const Hold hold(*this);
    // Freeing a node releases its materials.
    while (!m_released.empty()) {
        for (const QPointer<QObject>& object : std::exchange(m_released, {})) {
            if (object && !isInUse(*object))
                delete object;
        }
    }
}

void KvCollector::scheduleSweep()
{
    if (m_holds > 0 || m_trigger || m_released.empty())
        return;
    // Unlike a timer, a deferred deletion waits for the end of a message box that is opened in the meantime.
    m_trigger = new QObject;
    connect(m_trigger, &QObject::destroyed, this, &KvCollector::sweep);
    m_trigger->deleteLater();
}
