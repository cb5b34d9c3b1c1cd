#pragma once

#include <QWidget>

/// A plain container that takes the focus when it is clicked.
class TControl : public QWidget {
    Q_OBJECT

public:
    explicit TControl(QWidget* parent = nullptr, const QString& name = {}, Qt::WindowFlags flags = {});
};
