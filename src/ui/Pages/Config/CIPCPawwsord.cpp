/*
 * Checks a typed old password against the stored one and hands back a new one as fixed-width
 * bytes. ShowSettings must supply the stored bytes before OK is pressed, since SlotSettings
 * compares against that copy. The new password is written only after all checks pass, just before
 * the dialog is accepted.
 */
#include "CIPCPawwsord.h"

#include "Public/CPasswordLineEdit.h"
#include "Public/CToolTip.h"

#include <QFormLayout>
#include <QLineEdit>

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <string>

CIPCPawwsord::CIPCPawwsord(QWidget* pParent) : CBaseDialog(pParent, true, true, true, false, true)
{
    auto* pLayout = new QFormLayout(GetContentFrame());
    pLayout->setContentsMargins(20, 16, 20, 16);
    m_pCamera = new QLineEdit(GetContentFrame());
    m_pCamera->setEnabled(false);
    m_pOld = new CPasswordLineEdit(GetContentFrame());
    m_pNew = new CPasswordLineEdit(GetContentFrame());
    m_pVerify = new CPasswordLineEdit(GetContentFrame());
    for (QLineEdit* pEdit : {m_pOld, m_pNew, m_pVerify})
    {
        pEdit->setEchoMode(QLineEdit::Password);
        // The limit counts characters, while the stored field counts bytes, so padded() bounds its
        // copy again.
        pEdit->setMaxLength(static_cast<int>(WIDTH));
    }
    pLayout->addRow(tr("Camera:"), m_pCamera);
    pLayout->addRow(tr("Old Password:"), m_pOld);
    pLayout->addRow(tr("New Password:"), m_pNew);
    pLayout->addRow(tr("Verify:"), m_pVerify);
    setFixedSize(360, 230);
    // Removes earlier click connections, so a failed check can keep the dialog open.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CIPCPawwsord::SlotSettings);
}

CIPCPawwsord::~CIPCPawwsord()
{
    sodium_memzero(m_aCurrent.data(), m_aCurrent.size());
    sodium_memzero(m_aNew.data(), m_aNew.size());
}

// pCurrent must point to at least WIDTH readable bytes, because all 16 are copied whether or not
// the password is shorter. Null leaves the held copy unchanged.
void CIPCPawwsord::ShowSettings(const QString& strCamera, const uint8_t* pCurrent)
{
    m_pCamera->setText(strCamera);
    if (pCurrent != nullptr)
        std::memcpy(m_aCurrent.data(), pCurrent, WIDTH);
}

void CIPCPawwsord::SlotSettings()
{
    const auto refuse = [](QLineEdit* pEdit, const QString& strText)
    {
        pEdit->setFocus();
        CToolTip::ShowText(pEdit->mapToGlobal(QPoint(0, 0)), strText, pEdit);
    };
    const QChar quote(QLatin1Char('\''));
    for (QLineEdit* pEdit : {m_pOld, m_pNew, m_pVerify})
    {
        if (pEdit->text().contains(quote))
            return refuse(pEdit, tr("Password cannot contain the following symbol (')."));
    }
    // Both sides zero-padded to the field's width, compared in constant time.
    const auto padded = [](const QString& strText)
    {
        Password aBytes{};
        std::string strBytes = strText.toStdString();
        // A three-letter password gives 3 bytes and 13 zeros. The UTF-8 form can be longer than
        // the character count, so the copy stops at 16 bytes.
        std::memcpy(aBytes.data(), strBytes.data(), std::min(WIDTH, strBytes.size()));
        sodium_memzero(strBytes.data(), strBytes.size());
        return aBytes;
    };
    Password aOld = padded(m_pOld->text());
    const bool bSame = sodium_memcmp(aOld.data(), m_aCurrent.data(), WIDTH) == 0;
    // Wiped before the result is tested, so the refusal path does not leave the typed bytes behind
    // in this array.
    sodium_memzero(aOld.data(), aOld.size());
    if (!bSame)
        return refuse(m_pOld, tr("The old password you typed do not match."));
    if (m_pNew->text().isEmpty())
        return refuse(m_pNew, tr("Password cannot be empty."));
    if (m_pNew->text() != m_pVerify->text())
        return refuse(m_pVerify, tr("The password you typed do not match."));
    m_aNew = padded(m_pNew->text());
    accept();
}
