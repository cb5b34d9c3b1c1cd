#pragma once

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>

// The widgets and layouts of which scripts build dialogs. A script sees an object's properties, signals and slots by
// itself; these classes only open up the few plain member functions that it needs beyond those.

/// Has no parent between its runs, so that the collector frees it once the script has ended.
class KvDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

    int exec() override;
};

class KvTabWidget : public QTabWidget {
    Q_OBJECT

public:
    using QTabWidget::QTabWidget;

    Q_INVOKABLE void addTab(QWidget* page, const QString& label);
};

class KvComboBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    Q_INVOKABLE void addItems(const QStringList& texts) { QComboBox::addItems(texts); }
    /// The index of the item with exactly this text, or -1.
    Q_INVOKABLE int findText(const QString& text) const { return QComboBox::findText(text); }
};

class KvPushButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    Q_INVOKABLE void setIconFile(const QString& path) { setIcon(QIcon(path)); }
};

class KvBoxLayout : public QBoxLayout {
    Q_OBJECT

public:
    using QBoxLayout::QBoxLayout;

    Q_INVOKABLE void setMargin(int margin) { setContentsMargins(margin, margin, margin, margin); }
    Q_INVOKABLE void addWidget(QWidget* widget);
    Q_INVOKABLE void addStretch() { QBoxLayout::addStretch(1); }
    /// Keeps the laid-out widget at the size that its content asks for.
    Q_INVOKABLE void setFixedSize() { setSizeConstraint(SetFixedSize); }
};

class KvGridLayout : public QGridLayout {
    Q_OBJECT

public:
    explicit KvGridLayout(QWidget* parent) : QGridLayout(parent) {}

    Q_INVOKABLE void setMargin(int margin) { setContentsMargins(margin, margin, margin, margin); }
    Q_INVOKABLE void addWidget(QWidget* widget, int row, int column);
    Q_INVOKABLE void setRowStretch(int row, int stretch);
};
