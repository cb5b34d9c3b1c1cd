#pragma once

#include <QDialog>

class QDialogButtonBox;
class QVBoxLayout;

/// The frame of a modal dialog: a content area above an OK and a Cancel button.
///
/// The buttons call accept() and reject(), so a subclass can veto either by overriding those or done().
class KvBasicDialog : public QDialog {
    Q_OBJECT

public:
    explicit KvBasicDialog(QWidget* parent = nullptr, const QString& name = {});

    /// Appends a widget to the content area.
    void addWidget(QWidget* widget, int stretch = 0);

    /// Appends a layout to the content area. The dialog has a layout already, so make this one without a parent.
    void addLayout(QLayout* layout, int stretch = 0);

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_content;
    QDialogButtonBox* m_buttons;
};
