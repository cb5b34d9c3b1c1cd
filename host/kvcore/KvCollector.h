#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

/// Frees the objects that nobody owns any more: removed nodes, replaced materials, and what scripts made and dropped.
///
/// Whoever removed an object may go on using it, or put it back, until control returns to the event loop that was
/// running at the time. Nothing is freed while a script runs.
class KvCollector : public QObject {
public:
    /// Keeps the collector from freeing anything while it lives.
    class Hold {
    public:
        explicit Hold(KvCollector& collector);
        ~Hold();
        Q_DISABLE_COPY_MOVE(Hold)

    private:
        KvCollector& m_collector;
    };

    ~KvCollector() override;

    /// Has the object freed later, unless it is in use by then: it has a parent, or `KvBase::isInUse` says so.
    void release(QObject* object);

    /// Frees at once what was released and is not in use.
    void sweep();

private:
    void scheduleSweep();

    std::vector<QPointer<QObject>> m_released;
    QPointer<QObject> m_trigger;
    int m_holds = 0;
};
