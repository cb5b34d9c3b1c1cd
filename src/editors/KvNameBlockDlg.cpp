/*
 * Lays out a name field and a type list side by side, each under its label, as a small prompt of
 * fixed size. languageChange() supplies the initial texts and list, and the size is fixed again
 * each time the dialog is shown, to fit what callers have put in by then.
 */
#include "editors/KvNameBlockDlg.h"

#include "editors/FormHelpers.h"
#include "editors/NameRules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

KvNameBlockDlg::KvNameBlockDlg(QWidget* parent, const char* name)
    : KvBasicDialog(parent, name ? name : "KvNameBlockDlg"), m_name(makeNamed<QLineEdit>("m_name")),
      m_nameLabel(makeNamed<QLabel>("lbl")), m_typeLabel(makeNamed<QLabel>("lbl")),
      m_type(makeNamed<QComboBox>("m_type"))
{
    auto* grid = new QGridLayout;
    grid->addWidget(m_nameLabel, 0, 0);
    grid->addWidget(m_name, 1, 0);
    grid->addWidget(m_typeLabel, 0, 1);
    grid->addWidget(m_type, 1, 1);
    addLayout(grid);

    m_type->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_type->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setNameMask(m_name, NameMask::Name);
    m_name->setFocus(Qt::OtherFocusReason);
    // Must precede fixPromptSize(), which measures the labels and the list that this fills.
    languageChange();
    fixPromptSize(this);
}

void KvNameBlockDlg::showEvent(QShowEvent* event)
{
    // The caller's label and list may need more room than the first ones.
    fixPromptSize(this);
    KvBasicDialog::showEvent(event);
}

void KvNameBlockDlg::languageChange()
{
    setWindowTitle(tr("Tinctor : New Light Shader"));
    m_nameLabel->setText(tr("Enter a name for the light shader:"));
    m_name->clear();
    m_typeLabel->setText(tr("Type:"));
    // Emptied first, so that a repeated call does not add the four types again; it also discards a
    // caller's own list.
    m_type->clear();
    m_type->addItems({tr("Null (GI/Area/Etc.)"), tr("Distant"), tr("Spot"), tr("Point")});
}
