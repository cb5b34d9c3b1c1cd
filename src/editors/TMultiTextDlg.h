#pragma once

#include "editors/PGAnnotateDlg.h"

/// The dialog in which the canvas has a block's annotation edited.
class TMultiTextDlg : public PGAnnotateDlg {
    Q_OBJECT

public:
    using PGAnnotateDlg::PGAnnotateDlg;
};
