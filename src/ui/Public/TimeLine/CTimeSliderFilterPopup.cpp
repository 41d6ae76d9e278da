/*
 * Keeps one check box per type and an "All" box in step, and hands out the ticked types when OK is
 * pressed. A change of a type box leads to a recount that sets "All", and a change of "All" is
 * written to the type boxes; both writes happen with signals blocked so that the two handlers do
 * not call each other. m_acceptedTypes holds the choice that Cancel falls back on: AddFilter
 * extends it and OK rebuilds it.
 */
#include "CTimeSliderFilterPopup.h"

#include "Public/CPushButton.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpacerItem>

CTimeSliderFilterPopup::CTimeSliderFilterPopup(QWidget* pParent)
    : QFrame(pParent, Qt::Popup), m_pFormLayout(new QFormLayout), m_pAllBox(new QCheckBox(tr("All"))),
      m_pOkBtn(new CPushButton(tr("OK"))), m_pCancelBtn(new CPushButton(tr("Cancel")))
{
    auto* pGrid = new QGridLayout(this);
    m_pFormLayout->setContentsMargins(9, 9, 9, 9);
    m_pFormLayout->setSpacing(6);
    m_pFormLayout->setWidget(0, QFormLayout::LabelRole, m_pAllBox);
    pGrid->addLayout(m_pFormLayout, 0, 0);
    auto* pButtons = new QHBoxLayout;
    pButtons->setObjectName("horizontalLayout");
    pButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pOkBtn->setMinimumWidth(80);
    m_pCancelBtn->setMinimumWidth(80);
    pButtons->addWidget(m_pOkBtn);
    pButtons->addWidget(m_pCancelBtn);
    pGrid->addLayout(pButtons, 1, 0);
    connect(m_pAllBox, &QCheckBox::stateChanged, this, &CTimeSliderFilterPopup::OnStateChanged);
    connect(m_pOkBtn, &QPushButton::clicked, this, &CTimeSliderFilterPopup::OnClickOkBtn);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &CTimeSliderFilterPopup::OnClickCancelBtn);
}

void CTimeSliderFilterPopup::AddFilter(const QIcon& icon, const QString& strText, int iType)
{
    // Every "&" shows as itself, not as a shortcut mark.
    QString strShown = strText;
    strShown.replace(QLatin1Char('&'), QLatin1String("&&"));
    auto* pBox = new QCheckBox(strShown);
    connect(pBox, &QCheckBox::stateChanged, this, &CTimeSliderFilterPopup::OnFilterStateChanged);
    pBox->setIcon(icon);
    pBox->setChecked(true);
    // Two columns of types under "All".
    const int n = m_pFormLayout->count() + 1;
    // count() starts at 1 with the "All" box, so the first type gets n = 2, row 1 left, the second
    // n = 3, row 1 right, and the third n = 4, row 2 left.
    m_pFormLayout->setWidget(n / 2, n % 2 == 0 ? QFormLayout::LabelRole : QFormLayout::FieldRole, pBox);
    m_typeBoxes.append(qMakePair(pBox, iType));
    m_acceptedTypes.append(iType);
    // The tick above was signalled before the box was in the list; this count is the first to
    // include it.
    OnFilterStateChanged();
}

QCheckBox* CTimeSliderFilterPopup::TypeBox(int iType) const
{
    for (const auto& [pBox, iBoxType] : m_typeBoxes)
    {
        if (iBoxType == iType)
        {
            return pBox;
        }
    }
    return nullptr;
}

void CTimeSliderFilterPopup::ClearFilters()
{
    for (const auto& [pBox, iType] : m_typeBoxes)
    {
        m_pFormLayout->removeWidget(pBox);
        delete pBox;
    }
    m_typeBoxes.clear();
    m_acceptedTypes.clear();
}

void CTimeSliderFilterPopup::OnClickOkBtn()
{
    m_acceptedTypes.clear();
    for (const auto& [pBox, iType] : m_typeBoxes)
    {
        if (pBox->isChecked())
        {
            m_acceptedTypes.append(iType);
        }
    }
    emit SignalFilter(m_acceptedTypes);
    hide();
}

void CTimeSliderFilterPopup::OnClickCancelBtn()
{
    // Boxes of types outside the accepted choice keep their state.
    for (const auto& [pBox, iType] : m_typeBoxes)
    {
        if (m_acceptedTypes.contains(iType))
        {
            // Signals are not blocked here: a box that changes triggers the recount that updates
            // "All".
            pBox->setChecked(true);
        }
    }
    hide();
}

void CTimeSliderFilterPopup::OnStateChanged(int iState)
{
    if (iState == Qt::PartiallyChecked)
    {
        // Once "All" has been partly ticked, Qt's click cycle runs from empty through partial to
        // full. A click on the empty box is therefore raised to full here, and the nested call
        // ticks the types.
        m_pAllBox->setCheckState(Qt::Checked);
        return;
    }
    for (const auto& [pBox, iType] : m_typeBoxes)
    {
        const QSignalBlocker blocker(pBox);
        pBox->setChecked(iState == Qt::Checked);
    }
}

void CTimeSliderFilterPopup::OnFilterStateChanged()
{
    int iChecked = 0;
    for (const auto& [pBox, iType] : m_typeBoxes)
    {
        iChecked += pBox->isChecked() ? 1 : 0;
    }
    // Unblocked, a partial state would reach OnStateChanged, which would turn it into a full tick
    // and tick every type.
    const QSignalBlocker blocker(m_pAllBox);
    m_pAllBox->setCheckState(iChecked == 0                    ? Qt::Unchecked
                             : iChecked == m_typeBoxes.size() ? Qt::Checked
                                                              : Qt::PartiallyChecked);
}

void CTimeSliderFilterPopup::mousePressEvent(QMouseEvent* pEvent)
{
    // A popup is a top-level window, so geometry() is in screen coordinates like the global
    // position.
    if (!geometry().contains(pEvent->globalPosition().toPoint()))
    {
        // The press closes the popup and goes nowhere else.
        setAttribute(Qt::WA_NoMouseReplay);
        OnClickCancelBtn();
        return;
    }
    QFrame::mousePressEvent(pEvent);
}
