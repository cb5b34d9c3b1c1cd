#pragma once

#include "controls/TCallback.h"

#include <QScrollBar>

/// A scroll bar that reports every change of its value to a callback.
class TScrollBar : public QScrollBar {
    Q_OBJECT

public:
    TScrollBar(QWidget* parent, bool vertical);

    TCallback<TScrollBar> OnScroll;

private slots:
    void doOnScroll();
};
