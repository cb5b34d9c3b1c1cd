/*
 * Wraps one plain text field in a small resizable dialog and passes the text straight through it,
 * so an annotation that the user leaves alone comes back exactly as it was given.
 */
#include "editors/PGAnnotateDlg.h"

#include "editors/FormHelpers.h"

#include <QLabel>

PGAnnotateDlg::PGAnnotateDlg(QWidget* parent, const char* name)
    : KvBasicDialog(parent, name ? name : "PGAnnotateDlg"), m_lbl(makeNamed<QLabel>("m_lbl", tr("Annotation:"))),
      m_annotation(makeNamed<PlainTextEdit>("m_annotation"))
{
    setWindowTitle(tr("Tinctor : Annotate (%BlockName%)"));
    addWidget(m_lbl);
    addWidget(m_annotation, 1);
    // Tab leaves the field, so it types no tab character.
    m_annotation->setTabChangesFocus(true);
    m_annotation->setFocus(Qt::OtherFocusReason);
    makeResizable(this, {415, 180});
}

void PGAnnotateDlg::setAnnotation(const QString& annotation)
{
    m_annotation->setContent(annotation);
}

QString PGAnnotateDlg::getAnnotation() const
{
    return m_annotation->content();
}
