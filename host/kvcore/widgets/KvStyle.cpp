/*
 * Puts a dark look on top of the Fusion style by overriding its palette, some metrics and hints,
 * and a few primitives; whatever isn't handled here goes on to the base style. Colours come from
 * one table, which polish() copies into the application's palette, and the drawing code then reads
 * them back from the option's palette. Dialogs need two steps that belong together: polish() asks
 * for a styled background, and drawPrimitive() paints it.
 */
#include "kvcore/widgets/KvStyle.h"

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStyleOption>
#include <qdrawutil.h>

#include <array>

namespace {

constexpr int generalMargin = 4;
constexpr int titleBarHeight = 20;
/// Narrow enough for the seven tabs of the designer to fit into a pane.
constexpr int tabPadding = 10;
constexpr int treeIndentation = 14;
constexpr int thumbnailExtent = 91;
constexpr qreal cornerRadius = 4.0;
constexpr qreal captionScale = 0.9;

// `normal` serves the active and the inactive group alike. The values carry no alpha, since QColor
// makes an opaque colour of a QRgb.
struct RoleColor {
    QPalette::ColorRole role;
    QRgb normal;
    QRgb disabled;
};

// Dark is the body of a network block and Button its title, so both stand out against Window and Base and carry
// light text.
constexpr std::array roleColors{
    RoleColor{QPalette::Window, 0x2c2f34, 0x2c2f34},      RoleColor{QPalette::WindowText, 0xdfe2e7, 0x7d828b},
    RoleColor{QPalette::Base, 0x1f2125, 0x27292e},        RoleColor{QPalette::AlternateBase, 0x25272c, 0x27292e},
    RoleColor{QPalette::Text, 0xdfe2e7, 0x7d828b},        RoleColor{QPalette::PlaceholderText, 0x8a9099, 0x666b73},
    RoleColor{QPalette::Button, 0x525965, 0x3b3f46},      RoleColor{QPalette::ButtonText, 0xeef0f3, 0x7d828b},
    RoleColor{QPalette::BrightText, 0xffffff, 0xffffff},  RoleColor{QPalette::Light, 0x626975, 0x2c2f34},
    RoleColor{QPalette::Midlight, 0x565c67, 0x41454d},    RoleColor{QPalette::Mid, 0x454a53, 0x3b3f46},
    RoleColor{QPalette::Dark, 0x3e434c, 0x3e434c},        RoleColor{QPalette::Shadow, 0x191a1e, 0x191a1e},
    RoleColor{QPalette::Highlight, 0x2f7fd0, 0x48505c},   RoleColor{QPalette::HighlightedText, 0xffffff, 0xa9aeb6},
    RoleColor{QPalette::Link, 0x6db3f8, 0x7d828b},        RoleColor{QPalette::LinkVisited, 0xb39df3, 0x7d828b},
    RoleColor{QPalette::ToolTipBase, 0x1b1c20, 0x1b1c20}, RoleColor{QPalette::ToolTipText, 0xdfe2e7, 0xdfe2e7},
};

/// An unshaded ball on a dim ground.
QPixmap drawMissingThumbnail()
{
    QPixmap pixmap(thumbnailExtent, thumbnailExtent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient ground(0, 0, 0, thumbnailExtent);
    ground.setStops({{0.0, QColor(0x24262b)}, {1.0, QColor(0x3c4048)}});
    // A new pixmap has undefined contents, so the ground has to cover all of it.
    painter.fillRect(pixmap.rect(), ground);

    const QPointF centre = QRectF(pixmap.rect()).center();
    const qreal radius = 0.32 * thumbnailExtent;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    // The shadow comes before the ball, which then hides its upper part.
    painter.drawEllipse(centre + QPointF(0.1 * radius, radius), 0.9 * radius, 0.2 * radius);

    // The highlight sits about 0.6 radii up and to the left of the centre, so the far edge of the
    // ball is 1.6 radii away from it, just where the last stop falls.
    QRadialGradient shading(centre - QPointF(0.4 * radius, 0.45 * radius), 1.6 * radius);
    shading.setStops({{0.0, QColor(0xc4c9d1)}, {0.55, QColor(0x747a85)}, {1.0, QColor(0x2c2f35)}});
    painter.setBrush(shading);
    painter.drawEllipse(centre, radius, radius);
    return pixmap;
}

/// Fills the rounded rectangle `shape` as far as it lies inside the option's rectangle.
void fillRounded(QPainter& painter, const QStyleOption& option, const QRectF& shape, const QBrush& brush)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Intersecting keeps a clip that the caller has set. It also cuts off whatever part of the
    // shape lies outside the option, which the caption band relies on.
    painter.setClipRect(option.rect, Qt::IntersectClip);
    QPainterPath path;
    path.addRoundedRect(shape, cornerRadius, cornerRadius);
    painter.fillPath(path, brush);
    painter.restore();
}

} // namespace

KvStyle::KvStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

int KvStyle::spacingUnit()
{
    // The application's style need not be this one, and a result of 0 or less falls back to the
    // constant. KvBasicDialog doubles the unit, so 4 gives margins of 8.
    const int unit = QApplication::style()->pixelMetric(PM_GeneralMargin);
    return unit > 0 ? unit : generalMargin;
}

QPixmap KvStyle::missingThumbnail()
{
    const auto key = QStringLiteral("KvStyle::missingThumbnail");
    QPixmap pixmap;
    // The cache may drop the pixmap at any time, in which case it is simply drawn again.
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = drawMissingThumbnail();
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

KvTextStyle KvStyle::getTextStyle(TextElement element) const
{
    KvTextStyle style{QApplication::palette().color(QPalette::WindowText), QApplication::font()};
    if (element == TE_ThumbnailCaption) {
        style.color = QApplication::palette().color(QPalette::BrightText);
        // A font that was set in pixels reports a point size of -1, so the size is taken from
        // QFontInfo, which resolves it. A 10 point font gives a caption of 9.
        style.font.setPointSizeF(QFontInfo(style.font).pointSizeF() * captionScale);
    }
    return style;
}

QPalette KvStyle::standardPalette() const
{
    QPalette palette;
    for (const auto& [role, normal, disabled] : roleColors) {
        // Without a group this sets the colour for all groups, so the disabled one must follow;
        // the other way round it would be overwritten.
        palette.setColor(role, QColor(normal));
        palette.setColor(QPalette::Disabled, role, QColor(disabled));
    }
    return palette;
}

void KvStyle::polish(QPalette& palette)
{
    // The palette passed in is replaced as a whole, so nothing set in it before survives.
    palette = standardPalette();
}

void KvStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // With this attribute a plain dialog has its background drawn as PE_Widget, which
    // drawPrimitive() uses to add a border.
    if (qobject_cast<QDialog*>(widget))
        widget->setAttribute(Qt::WA_StyledBackground);
}

int KvStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_GeneralMargin)
        return generalMargin;
    // KvDialogTitles reserves five times this height beside a title, which makes 100 pixels under
    // this style.
    if (metric == PM_TitleBarHeight)
        return titleBarHeight;
    if (metric == PM_TabBarTabHSpace)
        return tabPadding;
    if (metric == PM_TreeViewIndentation)
        return treeIndentation;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int KvStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                       QStyleHintReturn* returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_EtchDisabledText)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QPixmap KvStyle::standardPixmap(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const
{
    // Lets code that holds only a QStyle pointer get the same cached picture.
    return pixmap == SP_MissingThumbnail ? missingThumbnail() : QProxyStyle::standardPixmap(pixmap, option, widget);
}

void KvStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    const bool selected = option->state.testFlag(State_Selected);
    // The cast gives null for options of another type, so the indicator branch below tests it
    // before copying.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element == PE_ThumbnailFrame) {
        fillRounded(*painter, *option, option->rect, selected ? option->palette.highlight() : option->palette.dark());
    } else if (element == PE_ThumbnailCaptionBand) {
        // The band continues the frame, so only its lower corners are round.
        fillRounded(*painter, *option, QRectF(option->rect).adjusted(0, -cornerRadius, 0, 0),
                    selected ? option->palette.highlight() : option->palette.mid());
    } else if (button && (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton)) {
        // The base style outlines these in a darker shade of the window's colour, which is lost on a dark window.
        QStyleOptionButton outlined = *button;
        // The option is const and belongs to the caller, so the colour is changed in a copy.
        outlined.palette.setColor(QPalette::Window, option->palette.color(QPalette::PlaceholderText));
        QProxyStyle::drawPrimitive(element, &outlined, painter, widget);
    } else if (element == PE_PanelMenu || (element == PE_Widget && qobject_cast<const QDialog*>(widget))) {
        // In the base style these would merge with what they open over.
        qDrawPlainRect(painter, option->rect, option->palette.color(QPalette::Light), 1, &option->palette.window());
    } else {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}
