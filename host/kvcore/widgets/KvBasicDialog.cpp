#include "kvcore/widgets/KvBasicDialog.h"

#include "kvcore/widgets/KvStyle.h"

#include <QDialogButtonBox>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

KvBasicDialog::KvBasicDialog(QWidget* parent, const QString& name)
    : QDialog(parent), m_content(new QVBoxLayout),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(name);
    setModal(true);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const int margin = 2 * KvStyle::spacingUnit();
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(margin, margin, margin, margin);
    frame->setSpacing(margin);
    m_content->setSpacing(KvStyle::spacingUnit());
    frame->addLayout(m_content, 1);
    frame->addWidget(m_buttons);
}

void KvBasicDialog::addWidget(QWidget* widget, int stretch)
{
    m_content->addWidget(widget, stretch);
}

void KvBasicDialog::addLayout(QLayout* layout, int stretch)
{
    m_content->addLayout(layout, stretch);
}

void KvBasicDialog::setVisible(bool visible)
{
    // The buttons are older than the content; adopting them anew moves them to the end of the tab order.
    if (visible && !isVisible()) {
        m_buttons->setParent(nullptr);
        layout()->addWidget(m_buttons);
        m_buttons->show();
    }
    QDialog::setVisible(visible);
}

void KvBasicDialog::paintEvent(QPaintEvent* /*event*/)
{
    // Maximising is the work of the window manager, which a bare X server does not have.
    if (isMaximized() && size() == normalGeometry().size())
        QTimer::singleShot(0, this, [this] { setGeometry(screen()->availableGeometry()); });
}
