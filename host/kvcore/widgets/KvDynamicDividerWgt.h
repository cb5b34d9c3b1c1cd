#pragma once

#include <QSplitter>

#include <optional>

/// Two widgets with a bar between them that the user drags.
class KvDynamicDividerWgt : public QSplitter {
    Q_OBJECT

public:
    enum BarStyle {
        PlainBar = 0,
        ToggleBar = 2, ///< A double click on the bar folds one widget away, and brings it back.
    };

    /// Which widget a ToggleBar folds away.
    enum ToggleDirection { ToggleFirst = 0, ToggleSecond = 1 };

    /// How the widgets share a change of the divider's size.
    enum ResizeType { KeepProportion = 0, KeepFirstExtent = 1 };

    /// Adopts both widgets. The orientation is the bar's: a horizontal bar has `first` above it, a vertical one has
    /// it on its left.
    KvDynamicDividerWgt(QWidget* first, QWidget* second, QWidget* parent, Qt::Orientation barOrientation,
                        const QString& name = {}, BarStyle barStyle = PlainBar);

    void setToggleDirection(ToggleDirection direction) { m_toggleDirection = direction; }
    void setResizeType(ResizeType type);

    /// The width or height that widget 0 or 1 keeps until the user moves the bar.
    void setPreferredWidgetExtent(int index, int extent);

    /// The room around both widgets.
    void setMargin(int margin);

    /// The room on either side of the bar.
    void setSpacing(int spacing);

public slots:
    /// Folds the widget of the toggle direction away, or brings it back.
    void toggle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct PreferredExtent {
        int index;
        int extent;
    };

    void setExtent(int index, int extent);

    ToggleDirection m_toggleDirection = ToggleFirst;
    std::optional<PreferredExtent> m_preferred;
    int m_unfoldedExtent = 0;
};
