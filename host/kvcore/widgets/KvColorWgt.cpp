/*
 * Paints the current colour over an ordinary push button and opens a colour dialog on a click.
 * Both the dialog and outside callers go through setValue(), which repaints and emits the signal.
 */
#include "kvcore/widgets/KvColorWgt.h"

#include <QColorDialog>
#include <QPainter>
#include <QPointer>

namespace {

constexpr int swatchInset = 4;
constexpr qreal disabledOpacity = 0.35;

} // namespace

KvColorWgt::KvColorWgt(const QColor& color, QWidget* parent, const QString& name) : QPushButton(parent), m_color(color)
{
    setObjectName(name);
    // In a dialog, Enter would otherwise open the colour chooser when the swatch has the focus.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &KvColorWgt::choose);
}

void KvColorWgt::setValue(const QColor& color)
{
    // An unchanged colour emits nothing, so two-way connections come to rest.
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit valueChanged(m_color);
}

void KvColorWgt::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!m_color.isValid())
        return;

    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1.0 : disabledOpacity);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.setBrush(m_color);
    // The outline reaches one pixel past the rectangle's width and height, hence the extra 1.
    painter.drawRect(rect().adjusted(swatchInset, swatchInset, -swatchInset - 1, -swatchInset - 1));
}

void KvColorWgt::choose()
{
    // A form may replace its swatches while the dialog is open.
    const QPointer alive(this);
    if (const QColor chosen = QColorDialog::getColor(m_color, window()); alive && chosen.isValid())
        setValue(chosen);
}
