#pragma once

#include <QColor>
#include <QWidget>

/// A widget that draws itself through paint().
class TGraphicControl : public QWidget {
    Q_OBJECT

public:
    explicit TGraphicControl(QWidget* parent = nullptr, const QString& name = {}, Qt::WindowFlags flags = {});

    /// At first the palette's window colour.
    QColor backgroundColor;

protected:
    void paintEvent(QPaintEvent* event) override;

    /// Draws the given rectangle of the widget. By default it is filled with the background colour.
    virtual void paint(QPainter* painter, int x, int y, int width, int height);
};
