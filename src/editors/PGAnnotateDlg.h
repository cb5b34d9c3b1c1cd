#pragma once

#include "editors/PlainTextEdit.h"
#include "kvcore/widgets/KvBasicDialog.h"

class QLabel;

/// Edits a plain text of several lines. Callers set their own title.
class PGAnnotateDlg : public KvBasicDialog {
    Q_OBJECT

public:
    explicit PGAnnotateDlg(QWidget* parent = nullptr, const char* name = nullptr);

    QLabel* const m_lbl;
    PlainTextEdit* const m_annotation;

public slots:
    void setAnnotation(const QString& annotation);
    QString getAnnotation() const;
};
