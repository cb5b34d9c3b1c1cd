#pragma once

#include <QByteArray>
#include <QImage>

/// Reads image files of one format.
class KvImageImporter {
public:
    explicit KvImageImporter(QByteArray format) : m_format(std::move(format)) {}

    /// On failure `image` is left empty and the log says why.
    bool loadImage(const QString& path, QImage& image) const;

private:
    QByteArray m_format;
};

/// Writes image files of one format.
class KvImageExporter {
public:
    explicit KvImageExporter(QByteArray format) : m_format(std::move(format)) {}

    /// On failure a file at `path` stays as it was and the log says why.
    bool saveImage(const QString& path, const QImage& image) const;

private:
    QByteArray m_format;
};
