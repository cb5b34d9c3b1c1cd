#pragma once

#include "controls/TCallback.h"

#include <QPushButton>

/// A push button that reports its clicks to a callback.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr, const QString& text = {});

    /// What a click does: fires OnClick. To press the button from code, call QPushButton::click().
    virtual void click();

    TCallback<TButton> OnClick;
    /// For the creator, to tell its buttons apart.
    int tag = 0;

private slots:
    void doClick();
};
