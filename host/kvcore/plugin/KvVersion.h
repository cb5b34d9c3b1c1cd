#pragma once

#include <QString>

/// A version of four components. Modules return it from a function with C linkage, so it has what a C struct has and
/// no default member initializers: `KvVersion{}` is zero.
struct KvVersion {
    int major;
    int minor;
    int revision;
    int build;

    bool operator==(const KvVersion&) const = default;

    [[nodiscard]] QString toString() const
    {
        return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(revision).arg(build);
    }
};

/// The version of these headers. The host loads only modules that were built against the same one.
inline constexpr KvVersion KvSdkVersion{4, 22, 0, 7};
