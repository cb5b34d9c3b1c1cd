#include "designer/KvShaderEditor.h"

#include "common/MessageBoxes.h"
#include "controls/TScrollBar.h"
#include "definitions/KvShaderDefinition.h"
#include "designer/BlockGeometry.h"
#include "designer/BlockRepository.h"
#include "designer/KvShaderEditorClient.h"

#include <QApplication>
#include <QBuffer>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int FrameSpacing = 2;
constexpr int PixelsPerScrollUnit = 2;
constexpr int UnitsPerArrowClick = 10;

/// The room that the blocks take, with the ports at their right.
QSize extentOf(const TBlockList& network)
{
    if (network.empty())
        return {0, 0};
    QPoint topLeft(network[0]->x, network[0]->y);
    QPoint bottomRight;
    for (const auto& block : network) {
        topLeft = {std::min(topLeft.x(), block->x), std::min(topLeft.y(), block->y)};
        bottomRight = {std::max(bottomRight.x(), block->x + block->width + PortRadius),
                       std::max(bottomRight.y(), block->y + block->height)};
    }
    return {bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()};
}

void setScrollRange(QScrollBar& bar, int viewExtent, int networkExtent)
{
    bar.setRange(0, (viewExtent / 2 + networkExtent) / PixelsPerScrollUnit);
    bar.setPageStep(viewExtent / PixelsPerScrollUnit);
    bar.setSingleStep(UnitsPerArrowClick);
}

/// Empty for a null image.
QByteArray encodePng(const QImage& image)
{
    QBuffer buffer;
    return !image.isNull() && image.save(&buffer, "PNG") ? buffer.data() : QByteArray();
}

} // namespace

KvShaderEditor::KvShaderEditor(TListView* repository, TUserBlockList* library, KvShaderPreview* preview,
                               KvShaderDefinition* definition, QWidget* parent, const QString& name,
                               Qt::WindowFlags flags)
    : TGraphicControl(parent, name, flags), definition(definition), library(library), repository(repository),
      preview(preview)
{
    auto* box = new QGroupBox(this);
    box->setBackgroundRole(QPalette::Base);
    box->setAutoFillBackground(true);
    client = new KvShaderEditorClient(this, box);
    verticalBar = new TScrollBar(box, true);
    horizontalBar = new TScrollBar(box, false);

    auto* grid = new QGridLayout(box);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(client, 0, 0);
    grid->addWidget(verticalBar, 0, 1);
    grid->addWidget(horizontalBar, 1, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(FrameSpacing);
    layout->addWidget(box);

    connect(client, &KvShaderEditorClient::extentsUpdated, this, &KvShaderEditor::updateScrollRanges);
    connect(verticalBar, &QScrollBar::valueChanged, this, &KvShaderEditor::verticalScroll);
    connect(horizontalBar, &QScrollBar::valueChanged, this, &KvShaderEditor::horizontalScroll);
    updateScrollRanges();
}

void KvShaderEditor::setDefinition(KvShaderDefinition* shader, TUserBlockList* userBlocks)
{
    definition = shader;
    library = userBlocks;
    client->loadDefinition();
    updateScrollRanges();
    refreshRepository();
}

ShaderDefinitionType KvShaderEditor::definitionType() const
{
    return definition ? definition->type : ShaderDefinitionType::None;
}

bool KvShaderEditor::isModified() const
{
    return client->modified;
}

void KvShaderEditor::reloadLibrary()
{
    if (!library)
        return;
    reloadUserBlocks(*library);
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* editor = qobject_cast<KvShaderEditor*>(widget); editor && editor->library == library)
            editor->refreshRepository();
    }
}

void KvShaderEditor::refreshRepository()
{
    if (repository)
        refreshBlockRepository(library, *repository, definitionType());
}

void KvShaderEditor::updateScrollRanges()
{
    const QSize extent = extentOf(client->blocks);
    setScrollRange(*horizontalBar, client->width(), extent.width());
    setScrollRange(*verticalBar, client->height(), extent.height());
}

void KvShaderEditor::horizontalScroll()
{
    client->scrollOffset.setX(horizontalBar->value() * PixelsPerScrollUnit);
    client->update();
}

void KvShaderEditor::verticalScroll()
{
    client->scrollOffset.setY(verticalBar->value() * PixelsPerScrollUnit);
    client->update();
}

bool KvShaderEditor::save()
{
    if (!definition)
        return false;
    TBlockList network;
    network.copyFrom(client->blocks);
    std::swap(definition->getBlocks(), network);
    const QByteArray storedThumbnail = definition->getThumbnailData();
    definition->setThumbnailData(encodePng(client->thumbnail));

    if (definition->saveNetwork()) {
        client->modified = false;
        return true;
    }
    std::swap(definition->getBlocks(), network);
    definition->setThumbnailData(storedThumbnail);
    showCritical("Save Error", QString("Cannot save shader to %1").arg(definition->getFolderPath()));
    return false;
}
