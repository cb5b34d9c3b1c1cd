#pragma once

#include <QColor>
#include <QFont>
#include <QProxyStyle>

/// How one kind of text is drawn.
struct KvTextStyle {
    QColor color;
    QFont font;
};

/// The host's look: a dark palette, and the elements that thumbnail grids are drawn with.
///
/// The application may run under another style, which knows none of the custom elements. The static functions give a
/// sane answer under any.
class KvStyle : public QProxyStyle {
    Q_OBJECT

public:
    /// The unit of layout margins and spacing.
    static constexpr auto PM_GeneralMargin = static_cast<PixelMetric>(0xF0000000);
    /// The picture of an item that has no thumbnail.
    static constexpr auto SP_MissingThumbnail = static_cast<StandardPixmap>(0xF00000FC);
    /// The frame behind a thumbnail and its caption.
    static constexpr auto PE_ThumbnailFrame = static_cast<PrimitiveElement>(0x0F000058);
    /// The band behind a thumbnail's caption.
    static constexpr auto PE_ThumbnailCaptionBand = static_cast<PrimitiveElement>(0x0F00005D);

    enum TextElement : unsigned { TE_ThumbnailCaption = 0xF0000010 };

    KvStyle();

    /// PM_GeneralMargin of the application's style, or the host's own value when that style does not know it.
    [[nodiscard]] static int spacingUnit();

    /// The picture that SP_MissingThumbnail stands for.
    [[nodiscard]] static QPixmap missingThumbnail();

    [[nodiscard]] KvTextStyle getTextStyle(TextElement element) const;

    [[nodiscard]] QPalette standardPalette() const override;
    void polish(QPalette& palette) override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QPixmap standardPixmap(StandardPixmap pixmap, const QStyleOption* option = nullptr,
                           const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
