/*
 * Frames the canvas with scroll bars and carries the network between canvas and definition. The
 * bars count in scroll units; a new value becomes the canvas's offset in pixels and a repaint,
 * while extentsUpdated from the canvas has their ranges computed again. Editing happens on the
 * client's copy of the blocks, which save puts into the definition and takes out again if writing
 * fails.
 */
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
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int FrameSpacing = 2;
constexpr int PixelsPerScrollUnit = 2;
constexpr int UnitsPerArrowClick = 10;
constexpr int UnitsPerWheelNotch = 3 * UnitsPerArrowClick;

/// The room that the blocks take along one axis, in canvas pixels.
struct Span {
    int start = 0;
    int end = 0;
};

// The member pointers choose the axis. The end starts at 0 and so is never negative, and an empty
// network gives 0 to 0. Blocks at -40 and 200, 100 and 120 wide, with an overhang of 5 span -40 to
// 325.
Span spanOf(const TBlockList& network, int TShaderBlock::*position, int TShaderBlock::*extent, int overhang)
{
    Span span{.start = network.empty() ? 0 : network[0]->*position};
    for (const auto& block : network) {
        span.start = std::min(span.start, (*block).*position);
        span.end = std::max(span.end, (*block).*position + (*block).*extent + overhang);
    }
    return span;
}

// For a view of 400 and a network from 0 to 1000, zoom 1 takes the larger of 1200 and 800, a range
// of 0 to 600 units. At zoom 2 the second term wins with 1800, and the range ends at 900.
void setScrollRange(QScrollBar& bar, int view, Span network, double zoom)
{
    const int halfView = view / 2;
    // The network's size alone is not enough when it is magnified, or lies far from the origin.
    const double farthest = std::max(1.0 * network.end - network.start + halfView, zoom * network.end - halfView);
    // Aligning can push a block beyond the origin.
    const double nearest = std::min(0.0, zoom * network.start);
    // Flooring rounds a negative start away from zero: -5 pixels become -3 units, which reach -6,
    // where truncation would stop at -4.
    bar.setRange(qFloor(nearest / PixelsPerScrollUnit), qFloor(farthest / PixelsPerScrollUnit));
    bar.setPageStep(view / PixelsPerScrollUnit);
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

    // The slots use the client and both bars, so they are connected once all three exist.
    connect(client, &KvShaderEditorClient::extentsUpdated, this, &KvShaderEditor::updateScrollRanges);
    connect(verticalBar, &QScrollBar::valueChanged, this, &KvShaderEditor::verticalScroll);
    connect(horizontalBar, &QScrollBar::valueChanged, this, &KvShaderEditor::horizontalScroll);
    updateScrollRanges();
}

void KvShaderEditor::setDefinition(KvShaderDefinition* shader, TUserBlockList* userBlocks)
{
    // Both members have to be set first, because refreshRepository reads them rather than taking
    // arguments.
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
    if (library)
        reloadSharedLibrary(*library);
}

void KvShaderEditor::reloadSharedLibrary(TUserBlockList& shared)
{
    reloadUserBlocks(shared);
    for (QWidget* widget : QApplication::allWidgets()) {
        // Libraries are compared by address: an editor with another list is left alone, even if
        // the contents are equal.
        if (auto* editor = qobject_cast<KvShaderEditor*>(widget); editor && editor->library == &shared)
            editor->refreshRepository();
    }
}

void KvShaderEditor::wheelEvent(QWheelEvent* event)
{
    // Shift swaps the axes, so an ordinary vertical wheel scrolls sideways.
    QPoint turn = event->angleDelta();
    if (event->modifiers().testFlag(Qt::ShiftModifier))
        turn = turn.transposed();
    // One notch of 120 gives 30 units, or 60 pixels. Multiplying first preserves fine turns: 40
    // gives 10 units, while dividing first would round to 0.
    const QPoint units = turn * UnitsPerWheelNotch / QWheelEvent::DefaultDeltasPerStep;
    horizontalBar->setValue(horizontalBar->value() - units.x());
    verticalBar->setValue(verticalBar->value() - units.y());
}

void KvShaderEditor::refreshRepository()
{
    if (repository)
        refreshBlockRepository(library, *repository, definitionType());
}

void KvShaderEditor::updateScrollRanges()
{
    // Only the right end gets extra room, for the ports; the vertical span ends with the blocks
    // themselves.
    const Span across = spanOf(client->blocks, &TShaderBlock::x, &TShaderBlock::width, PortRadius);
    const Span down = spanOf(client->blocks, &TShaderBlock::y, &TShaderBlock::height, 0);
    setScrollRange(*horizontalBar, client->width(), across, client->zoom);
    setScrollRange(*verticalBar, client->height(), down, client->zoom);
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
    // The definition now holds the copy, and the local list holds the former network in case it
    // has to go back. The canvas keeps its own blocks throughout.
    std::swap(definition->getBlocks(), network);
    const QByteArray storedThumbnail = definition->getThumbnailData();
    definition->setThumbnailData(encodePng(client->thumbnail));

    // saveNetwork takes no network, so the definition must already hold the new blocks and
    // thumbnail when it is called.
    if (definition->saveNetwork()) {
        client->modified = false;
        return true;
    }
    // Swapping again restores the former network. The modified flag is left as it was, so unsaved
    // changes still count as unsaved.
    std::swap(definition->getBlocks(), network);
    definition->setThumbnailData(storedThumbnail);
    reportFailedSave(*definition);
    return false;
}

void KvShaderEditor::reportFailedSave(const KvShaderDefinition& shader)
{
    showCritical("Save Error", QString("Cannot save shader to %1").arg(shader.getFolderPath()));
}
