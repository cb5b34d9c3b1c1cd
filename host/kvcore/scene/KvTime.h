#pragma once

#include <QMetaType>

/// A moment of an animation, in ticks. A frame lasts `KvScene::getTimeStep` ticks.
using KvTime = int;

struct KvTimeRange {
    KvTime start = 0;
    KvTime end = 0;

    bool operator==(const KvTimeRange&) const = default;
};
Q_DECLARE_METATYPE(KvTimeRange)
