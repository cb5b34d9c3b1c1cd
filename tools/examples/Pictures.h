#pragma once

#include <QImage>

#include <vector>

class TBlockList;

struct Photograph {
    QString name;
    QImage picture;
};

/// The picture at the size of a thumbnail, as PNG bytes.
QByteArray thumbnailOf(const QImage& picture);

/// The pictures in rows, each above its name.
QImage contactSheet(const std::vector<Photograph>& photographs);

/// The network, which has been measured, as the designer draws it.
QImage drawNetwork(const TBlockList& network, const QImage& thumbnail);
