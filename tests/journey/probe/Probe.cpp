// The eyes of the journey test: a Qt plug-in that answers each line on the host's standard input with one line of
// JSON on its standard output. That says what a user could point at, by name, and where it is. It changes nothing.

#include "designer/BlockGeometry.h"
#include "designer/KvShaderEditorClient.h"
#include "kvcore/scene/KvMaterial.h"
#include "kvcore/viewport/Kv3DViewport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGenericPlugin>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QTabBar>
#include <QTextEdit>
#include <QWindow>

#include <unistd.h>

#include <iostream>

namespace {

/// Collects the things in sight. Their names are a kind and a text: "button Save Network", "input Surface.Ci".
class Survey {
public:
    void add(const QString& name, QPoint screenPosition, const QString& state = {})
    {
        things[name] = QJsonObject{{"x", screenPosition.x()}, {"y", screenPosition.y()}, {"state", state}};
    }

    void addWindow(QWidget& window)
    {
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return;
        add("window " + window.windowTitle(), window, window.rect().center());
        addWidget(window);
        for (QWidget* child : window.findChildren<QWidget*>())
            if (child->window() == &window && child->isVisible() && child->isEnabled())
                addWidget(*child);
    }

    QJsonObject things;

private:
    /// Leaves out what is scrolled away.
    void add(const QString& name, const QWidget& widget, QPoint position, const QString& state = {})
    {
        if (widget.visibleRegion().boundingRect().contains(position))
            add(name, widget.mapToGlobal(position), state);
    }

    static QString withoutMnemonic(QString text) { return text.remove('&').trimmed(); }

    void addWidget(QWidget& widget)
    {
        const QPoint middle = widget.rect().center();
        if (const auto* button = qobject_cast<QAbstractButton*>(&widget))
            add("button " + withoutMnemonic(button->text()), widget, middle);
        else if (const auto* label = qobject_cast<QLabel*>(&widget))
            add("label " + label->text(), widget, middle); // Tells a failed test what a message box said.
        else if (const auto* field = qobject_cast<QLineEdit*>(&widget))
            add("field", widget, middle, field->text());
        else if (const auto* text = qobject_cast<QTextEdit*>(&widget))
            add("text " + widget.objectName(), widget, middle, text->toPlainText());
        else if (const auto* menu = qobject_cast<QMenu*>(&widget))
            addEntries(*menu);
        else if (const auto* menuBar = qobject_cast<QMenuBar*>(&widget))
            addEntries(*menuBar);
        else if (const auto* tabs = qobject_cast<QTabBar*>(&widget))
            addTabs(*tabs);
        else if (const auto* view = qobject_cast<QAbstractItemView*>(&widget))
            addItems(*view, view->rootIndex());
        else if (const auto* viewport = qobject_cast<Kv3DViewport*>(&widget))
            addSurfaces(*viewport);
        else if (widget.inherits("KvShaderEditorClient"))
            addNetwork(static_cast<const KvShaderEditorClient&>(widget));
    }

    template <class Menu>
    void addEntries(const Menu& menu)
    {
        for (QAction* entry : menu.actions())
            if (entry->isEnabled() && !entry->isSeparator())
                add("entry " + withoutMnemonic(entry->text()), menu, menu.actionGeometry(entry).center());
    }

    void addTabs(const QTabBar& tabs)
    {
        for (int index = 0; index < tabs.count(); ++index)
            add("tab " + tabs.tabText(index), tabs, tabs.tabRect(index).center());
    }

    /// The state of an item is the text in its second column.
    void addItems(const QAbstractItemView& view, const QModelIndex& parent)
    {
        for (int row = 0; row < view.model()->rowCount(parent); ++row) {
            const QModelIndex item = view.model()->index(row, 0, parent);
            if (const QRect area = view.visualRect(item); area.isValid()) {
                add("item " + item.data().toString(), *view.viewport(), area.center(),
                    item.siblingAtColumn(1).data().toString());
                addItems(view, item);
            }
        }
    }

    /// A surface is at the middle of what shows of it. Its state is "highlighted", or the colour of the screen there.
    void addSurfaces(const Kv3DViewport& viewport)
    {
        constexpr int step = 16;
        QHash<const KvMaterial*, QRect> extents;
        for (int y = 0; y < viewport.height(); y += step)
            for (int x = 0; x < viewport.width(); x += step)
                extents[viewport.pickOnMaterial({x, y})] |= QRect(x, y, 1, 1);
        extents.remove(nullptr);
        for (const KvMaterial* surface : extents.keys()) {
            const QPoint middle = extents[surface].center();
            const QRect patch(viewport.mapToGlobal(middle) - QPoint(step, step), QSize(2 * step, 2 * step));
            const QImage shown =
                viewport.screen()->grabWindow(0, patch.x(), patch.y(), patch.width(), patch.height()).toImage();
            const QColor mean = shown.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
            add("surface " + surface->getLabel(), viewport, middle,
                surface->isHighlighted() ? "highlighted" : mean.name());
        }
    }

    /// The state of an input is the caption of the block that feeds it, or its constant.
    void addNetwork(const KvShaderEditorClient& canvas)
    {
        const auto addAt = [&](const QString& name, int x, int y, const QString& state = {}) {
            add(name, canvas, QPoint(x, y) * canvas.zoom - canvas.scrollOffset, state);
        };
        add("canvas", canvas, {});
        for (const auto& block : canvas.blocks) {
            if (block->sizeDirty)
                continue;
            addAt("block " + block->caption, block->x + block->width / 2, block->y + RowHeight / 2);
            for (int row = 0; const auto& input : block->inputs)
                addAt("input " + block->caption + '.' + input->label, block->x, portRowTop(*block, row++) + PortRadius,
                      input->source ? input->source->owner->caption : input->constant);
            for (int row = 0; const auto& output : block->outputs)
                addAt("output " + block->caption + '.' + output->label, block->x + block->width,
                      portRowTop(*block, row++) + PortRadius);
        }
    }
};

class Probe : public QObject {
public:
    Probe() : m_requests(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_requests, &QSocketNotifier::activated, this, &Probe::answer);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && event->spontaneous())
            m_pointer = static_cast<QMouseEvent*>(event)->globalPos();
        return false;
    }

private:
    void answer()
    {
        if (char request = 0; read(STDIN_FILENO, &request, 1) != 1) {
            m_requests.setEnabled(false);
            return;
        }
        Survey survey;
        // Asking the X server also makes sure that it has shown and hidden all the windows that it was told to.
        const bool caughtUp = QCursor::pos() == m_pointer;
        bool covered = false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && takesInput(*window))
                survey.addWindow(*window);
            covered |=
                window->isVisible() && window->windowType() == Qt::ToolTip && window->geometry().contains(m_pointer);
        }
        if (const QWidget* focus = QApplication::focusWidget())
            survey.add("focus", {}, focus->metaObject()->className());
        // Only when the program has seen it arrive, and no tool tip would take a click.
        if (caughtUp && !covered)
            survey.add("pointer", m_pointer);
        std::cout << QJsonDocument(survey.things).toJson(QJsonDocument::Compact).constData() << std::endl;
    }

    static bool takesInput(const QWidget& window)
    {
        if (QApplication::activePopupWidget())
            return window.windowType() == Qt::Popup;
        if (const QWidget* dialog = QApplication::activeModalWidget())
            return &window == dialog;
        return qobject_cast<const QMainWindow*>(&window) != nullptr;
    }

    QSocketNotifier m_requests;
    QPoint m_pointer;
};

} // namespace

class ProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "Probe.json")

public:
    QObject* create(const QString& /*name*/, const QString& /*options*/) override { return new Probe; }
};

#include "Probe.moc"
