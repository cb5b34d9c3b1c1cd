#pragma once

#include <QListWidgetItem>
#include <QPixmap>

class KvShaderDefinition;
class QStyleOptionViewItem;

/// The icon of a shader: its thumbnail above its caption. The definition knows it as its `iconItem`, and outlives it.
class KvShaderIconViewItem : public QListWidgetItem {
public:
    /// The icon is sized for `view`, but not yet inserted into it. Its size and its place in the order stay as they
    /// are when the caption changes.
    KvShaderIconViewItem(const QWidget& view, KvShaderDefinition* definition);
    ~KvShaderIconViewItem() override;
    Q_DISABLE_COPY_MOVE(KvShaderIconViewItem)

    /// `item` as an icon; null for no item.
    [[nodiscard]] static KvShaderIconViewItem* from(QListWidgetItem* item);

    /// The definition's own picture, else its present thumbnail, else a placeholder.
    [[nodiscard]] QPixmap picture() const;

    void paintItem(QPainter& painter, const QStyleOptionViewItem& option) const;

    /// By name, with the "Reset Shader" item first.
    bool operator<(const QListWidgetItem& other) const override;

    QString caption;
    KvShaderDefinition* const definition;

private:
    // Thumbnails are decoded when they are first seen, which most of a large category never are.
    mutable QPixmap m_thumbnail;
    mutable QByteArray m_decodedData;
};
