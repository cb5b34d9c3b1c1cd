#pragma once

#include "kvcore/properties/KvProperty.h"

class KvTexture;

/// A property whose value is a text.
class KvStringProperty : public KvProperty {
    Q_OBJECT

public:
    explicit KvStringProperty(const QString& name = {}) : KvProperty(name) {}

    Q_INVOKABLE QString getValue() const { return storedValue().toString(); }
    Q_INVOKABLE void setValue(const QString& value) { storeValue(value); }
};

/// A text that is the path of a file or a folder.
class KvFileProperty : public KvStringProperty {
    Q_OBJECT

public:
    /// The dialog that picks the path.
    enum Type { FileOpen, FileSave, Dir };
    Q_ENUM(Type)

    using KvStringProperty::KvStringProperty;

    /// A file dialog's filter, such as "Images (*.png)".
    Q_INVOKABLE QString getFilter() const { return m_filter; }
    Q_INVOKABLE void setFilter(const QString& filter) { m_filter = filter; }

    Q_INVOKABLE KvFileProperty::Type getType() const { return m_type; }
    Q_INVOKABLE void setType(KvFileProperty::Type type) { m_type = type; }

private:
    QString m_filter;
    Type m_type = FileOpen;
};

/// A property whose value is a texture, or none.
class KvImageProperty : public KvProperty {
    Q_OBJECT

public:
    explicit KvImageProperty(const QString& name = {}) : KvProperty(name) {}

    Q_INVOKABLE KvTexture* getTexture() const;

    /// The texture's file name; empty without one.
    Q_INVOKABLE QString getValue() const { return storedValue().toString(); }
    /// Null removes the texture. In a script a file name may stand for its texture.
    Q_INVOKABLE void setValue(KvTexture* texture);
};
