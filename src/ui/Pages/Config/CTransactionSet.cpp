/*
 * Edits the leading text of four byte arrays through one shared line edit. The opener fills the
 * arrays, calls ShowSettings and runs the dialog. ShowType loads a part into the edit and
 * remembers the text; TakeType writes it back if the text differs. m_iShown tells which part the
 * edit holds, so a type switch and the final OK both store into the right one.
 */
#include "CTransactionSet.h"

#include "Public/CRegExpValidator.h"
#include "Public/UiUtilities.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

// The leading text of a part, as far as a line shows it.
constexpr size_t SHOWN = 64;

} // namespace

CTransactionSet::CTransactionSet(QWidget* pParent) : CBaseDialog(pParent, true, true, true, false, true)
{
    auto* pLayout = new QFormLayout(GetContentFrame());
    pLayout->setContentsMargins(20, 16, 20, 16);
    m_pType = new QComboBox(GetContentFrame());
    for (int i = 0; i < 4; ++i)
        m_pType->addItem(tr("Main Type %1").arg(i + 1), i);
    m_pLayout = new QLineEdit(GetContentFrame());
    m_pLayout->setValidator(new CRegExpValidator(static_cast<int>(SHOWN), m_pLayout));
    pLayout->addRow(tr("Main Type:"), m_pType);
    pLayout->addRow(tr("Field Layout:"), m_pLayout);
    setFixedSize(380, 170);
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CTransactionSet::SlotSettings);
    // Connected after the items are added, so filling the box does not fire it. The outgoing part
    // must be stored before ShowType replaces the edit's text and m_iShown.
    connect(m_pType, &QComboBox::currentIndexChanged, this,
            [this](int iType)
            {
                TakeType(m_iShown);
                ShowType(iType);
            });
}

std::pair<uint8_t*, size_t> CTransactionSet::Part(int iType)
{
    switch (iType)
    {
    case 0:
        return {m_aLayout1.data(), m_aLayout1.size()};
    case 1:
        return {m_aLayout2.data(), m_aLayout2.size()};
    case 2:
        return {m_aLayout3.data(), m_aLayout3.size()};
    case 3:
        return {m_aLayout4.data(), m_aLayout4.size()};
    default:
        // An index outside 0 to 3, such as the initial m_iShown of -1, gives a null part, which
        // ShowType and TakeType do not touch.
        return {nullptr, 0};
    }
}

void CTransactionSet::ShowSettings()
{
    // With signals on, the move back to item 0 would run TakeType and put the old edit text into a
    // freshly filled array.
    m_pType->blockSignals(true);
    m_pType->setCurrentIndex(0);
    m_pType->blockSignals(false);
    ShowType(0);
}

void CTransactionSet::ShowType(int iType)
{
    m_iShown = iType;
    const auto [pPart, nSize] = Part(iType);
    if (pPart != nullptr)
        m_pLayout->setText(DeviceTextToQString(reinterpret_cast<const char*>(pPart), std::min(SHOWN, nSize)));
    // The field may show the bytes otherwise than they decode: only a text the operator changed counts.
    m_strShown = m_pLayout->text();
}

// A changed text replaces the part's leading bytes; the rest of the part keeps its values.
void CTransactionSet::TakeType(int iType)
{
    const auto [pPart, nSize] = Part(iType);
    if (pPart == nullptr)
        return;
    const size_t nShown = std::min(SHOWN, nSize);
    if (m_pLayout->text() == m_strShown)
        return;
    const std::string strBytes = QStringToStdString(m_pLayout->text());
    // Clearing first removes the tail of a longer old text: AB leaves 2 bytes and 62 zeros.
    std::memset(pPart, 0, nShown);
    std::memcpy(pPart, strBytes.data(), std::min(nShown, strBytes.size()));
}

void CTransactionSet::SlotSettings()
{
    TakeType(m_iShown);
    accept();
}
