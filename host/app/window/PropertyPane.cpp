/*
 * Shows one element of the scene as a form of editors, built anew when the selection, the material
 * list or the element's property list changes. These signals only start a single-shot timer
 * without delay, so a burst of them ends in one refresh once control is back in the event loop.
 * The refresh picks the element, builds its form and gives it to the scroll area, which deletes
 * the form before it.
 */
#include "app/window/PropertyPane.h"

#include "app/window/PropertyEditors.h"
#include "kvcore/scene/KvScene.h"
#include "kvcore/widgets/KvStyle.h"

#include <QFormLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int widestLabel = 130;

KvElement* selectedElement()
{
    KvNode* node = kvScene->getPrimarySelection();
    if (node && !node->getObject())
        return node;
    // The node's own materials come first: with B selected on the node and C elsewhere in the
    // scene, B is shown. Without a node the scene's list alone decides.
    const QList<KvMaterial*> candidates =
        (node ? node->getMaterials() : QList<KvMaterial*>()) + kvScene->getMaterialList();
    const auto material = std::ranges::find_if(candidates, &KvMaterial::isSelected);
    return material == candidates.end() ? nullptr : *material;
}

/// The visible properties, group by group in the order in which the groups first appear. A node's nine
/// fields for its placement come last, or they would push those of its shader out of sight.
QVector<KvProperty*> groupedProperties(const KvElement& element)
{
    QVector<KvProperty*> properties;
    QStringList paths;
    for (KvProperty* property : element.getProperties()) {
        if (!property->isHidden()) {
            properties << property;
            paths << property->getPath();
        }
    }
    // There is one path per visible property, and indexOf finds the first match, so paths A, B, A
    // get the keys 0, 1, 0 and end up as A, A, B. Stability keeps the properties within a group in
    // their own order.
    std::ranges::stable_sort(properties, {}, [&](const KvProperty* each) {
        return std::pair(each->getPath() == u"Transform", paths.indexOf(each->getPath()));
    });
    return properties;
}

QLabel* createLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QLabel* createHeading(const QString& text)
{
    QLabel* heading = createLabel(text);
    heading->setAutoFillBackground(true);
    heading->setBackgroundRole(QPalette::Dark);
    heading->setForegroundRole(QPalette::WindowText);
    heading->setMargin(KvStyle::spacingUnit() / 2);
    return heading;
}

/// The side margins of the form.
int formMargin()
{
    return 2 * KvStyle::spacingUnit();
}

QWidget* createForm(const KvElement& element)
{
    auto* form = new QWidget;
    auto* layout = new QFormLayout(form);
    const int unit = KvStyle::spacingUnit();
    layout->setContentsMargins(formMargin(), unit, formMargin(), unit);
    layout->setVerticalSpacing(unit);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    QLabel* title = createLabel(element.getLabel());
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    layout->addRow(title);

    QString path;
    for (KvProperty* property : groupedProperties(element)) {
        // The exchange stores the new path and returns the previous one, so a heading comes only
        // where the path changes. This relies on equal paths being neighbours after the sort.
        if (std::exchange(path, property->getPath()) != property->getPath())
            layout->addRow(createHeading(path.split('|', Qt::SkipEmptyParts).join(QStringLiteral(" › "))));
        QLabel* label = createLabel(property->getLabel());
        label->setFixedWidth(widestLabel);
        layout->addRow(label, createPropertyEditor(*property));
    }
    return form;
}

QWidget* createHint()
{
    QLabel* hint = createLabel(PropertyPane::tr("Select a surface, a light or a camera."));
    hint->setAlignment(Qt::AlignCenter);
    hint->setEnabled(false);
    return hint;
}

} // namespace

PropertyPane::PropertyPane() : KvPane(tr("Properties")), m_scrollArea(new QScrollArea(this))
{
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::NoFrame);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_scrollArea);

    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, &PropertyPane::refresh);
    for (const auto signal : {&KvScene::selectionChanged, &KvScene::materialListChanged})
        connect(kvScene, signal, &m_refreshTimer, qOverload<>(&QTimer::start));
    refresh();
}

PropertyPane::~PropertyPane() = default;

QSize PropertyPane::minimumSizeHint() const
{
    static const int editorWidth = usableEditorWidth();
    const int rowWidth =
        2 * formMargin() + widestLabel + style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) + editorWidth;
    return {rowWidth + style()->pixelMetric(QStyle::PM_ScrollBarExtent), KvPane::minimumSizeHint().height()};
}

void PropertyPane::refresh()
{
    KvElement* element = selectedElement();
    // Must be read before setWidget deletes the old form. The guarded pointer is null once its
    // element is gone, so a new element at the same address starts at the top.
    const int scrollPosition = element == m_element ? m_scrollArea->verticalScrollBar()->value() : 0;
    m_element = element;

    QWidget* form = element ? createForm(*element) : createHint();
    m_scrollArea->setWidget(form);
    m_scrollArea->verticalScrollBar()->setValue(scrollPosition);
    // The form is the connection's context, so the connection ends with it and none pile up. The
    // timer also keeps an editor from being deleted while it still handles the edit that raised
    // the signal.
    if (element)
        connect(element, &KvElement::propertyListChanged, form, [this] { m_refreshTimer.start(); });
}
