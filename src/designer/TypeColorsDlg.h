#pragma once

#include "designer/TypeColors.h"
#include "kvcore/widgets/KvBasicDialog.h"

class KvColorWgt;

/// Lets the user choose the colours of ports and wires.
class TypeColorsDlg : public KvBasicDialog {
    Q_OBJECT

public:
    TypeColorsDlg(const TypeColors& colors, QWidget* parent);

    [[nodiscard]] TypeColors colors() const;

private:
    std::array<KvColorWgt*, coloredTypes.size()> m_swatches{};
};
