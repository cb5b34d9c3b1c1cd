#pragma once

#include <QString>

/// A version of four components. An aggregate, because modules return it from a function with C linkage.
struct KvVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
    int build = 0;

    bool operator==(const KvVersion&) const = default;

    [[nodiscard]] QString toString() const
    {
        return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(revision).arg(build);
    }
};

/// The version of these headers. The host loads only modules that were built against the same one.
inline constexpr KvVersion KvSdkVersion{4, 22, 0, 7};
