#pragma once

#include "kvcore/KvBase.h"

#include <QFileInfo>

/// What a script can learn about a file.
class KvFileInfo : public KvBase {
    Q_OBJECT

public:
    explicit KvFileInfo(const QString& path) : KvBase(path), m_info(path) {}

    Q_INVOKABLE bool exists() const { return m_info.exists(); }
    Q_INVOKABLE QString baseName() const { return m_info.completeBaseName(); }
    Q_INVOKABLE QString extension() const { return m_info.suffix(); }
    Q_INVOKABLE double size() const { return static_cast<double>(m_info.size()); }

    // The format is that of `QDateTime::toString`.
    Q_INVOKABLE QString created(const QString& format) const;
    Q_INVOKABLE QString lastModified(const QString& format) const;

    // From a script's first line, "// Halvane version 3.0  filetype KAV Script"; empty for any other file.
    Q_INVOKABLE QString scriptVersion() const { return headerField("version"); }
    Q_INVOKABLE QString scriptType() const { return headerField("type"); }

private:
    QString headerField(const QString& field) const;

    QFileInfo m_info;
};
