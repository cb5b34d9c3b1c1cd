/*
 * Builds a two-column grid of type names and colour swatches, where swatch i stands for
 * coloredTypes[i], and reads the swatches back in that same order when the caller asks for the
 * result.
 */
#include "designer/TypeColorsDlg.h"

#include "kvcore/widgets/KvColorWgt.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

TypeColorsDlg::TypeColorsDlg(const TypeColors& colors, QWidget* parent) : KvBasicDialog(parent)
{
    setWindowTitle("Designer : colors");

    auto* grid = new QGridLayout;
    addLayout(grid);
    grid->setColumnStretch(1, 1);
    grid->addWidget(new QLabel("Input/Output Type:"), 0, 0, 1, 2);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        auto* label = new QLabel(dataTypeName(coloredTypes[i]));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_swatches[i] = new KvColorWgt(colors[i]);
        // Read once before the label is added, since adding it raises rowCount() and would put the
        // swatch a row lower.
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(m_swatches[i], row, 1);
    }
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TypeColors TypeColorsDlg::colors() const
{
    TypeColors chosen;
    std::ranges::transform(m_swatches, chosen.begin(), &KvColorWgt::getValue);
    return chosen;
}
