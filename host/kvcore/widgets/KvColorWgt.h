#pragma once

#include <QColor>
#include <QPushButton>

/// A swatch that shows a colour, and lets the user choose another when it is clicked. With an invalid colour it is a
/// plain button.
class KvColorWgt : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor value READ getValue WRITE setValue NOTIFY valueChanged USER true)

public:
    explicit KvColorWgt(const QColor& color, QWidget* parent = nullptr, const QString& name = {});

    [[nodiscard]] QColor getValue() const { return m_color; }

public slots:
    void setValue(const QColor& color);

signals:
    void valueChanged(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void choose();

    QColor m_color;
};
