/*
 * Checks a password change for one camera and holds the result for the caller. ShowSettings takes
 * the camera's name and stored bytes, then OK runs SlotSettings, which tests the old, new and
 * repeated password in that order and stops at the first failure with a tooltip, leaving the
 * dialog open. Once every test passes, the new bytes go to m_aNew and the dialog is accepted, so
 * NewPassword() is meaningful only after that.
 */
#include "CIPCPawwsord.h"

#include "Public/CToolTip.h"
#include "Public/UiUtilities.h"

#include "ui_CIPC_PawwsordClass.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <string>

CIPCPawwsord::CIPCPawwsord(QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CIPC_PawwsordClass>())
{
    m_pUi->setupUi(GetContentFrame());
    setFixedSize(400, 280);
    SetCloseBtnVisible(true);
    // The limit counts characters while the device field counts bytes, so text with multi-byte
    // characters can still be too long; SlotSettings therefore measures the converted bytes again.
    for (QLineEdit* pEdit : {OldEdit(), NewEdit(), VerifyEdit()})
        pEdit->setMaxLength(static_cast<int>(WIDTH));
    // Drops every existing handler of the OK click, so that a click goes to SlotSettings alone and
    // the dialog cannot be accepted before the checks.
    disconnect(OkButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(OkButton(), &QAbstractButton::clicked, this, &CIPCPawwsord::SlotSettings);
}

CIPCPawwsord::~CIPCPawwsord()
{
    sodium_memzero(m_aCurrent.data(), m_aCurrent.size());
    sodium_memzero(m_aNew.data(), m_aNew.size());
    for (QLineEdit* pEdit : {OldEdit(), NewEdit(), VerifyEdit()})
        pEdit->clear();
}

QLineEdit* CIPCPawwsord::OldEdit() const
{
    return m_pUi->m_plineEdit_OldPassword;
}

QLineEdit* CIPCPawwsord::NewEdit() const
{
    return m_pUi->m_plineEdit_NewPassword;
}

QLineEdit* CIPCPawwsord::VerifyEdit() const
{
    return m_pUi->m_plineEdit_ConfirmPassword;
}

void CIPCPawwsord::ShowSettings(const QString& strCamera, const uint8_t* pCurrent)
{
    m_pUi->m_plineEdit_IPChannel_2->setText(strCamera);
    // A non-null pointer must give at least 16 readable bytes, as the full width is copied
    // whatever the text's length; null leaves m_aCurrent unchanged.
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
    // The device's bytes of a typed password: false when they do not fit the 16-byte field.
    const auto toBytes = [](const QString& strText, Password& aBytes)
    {
        std::string strBytes = QStringToStdString(strText, true);
        const bool bFits = strBytes.size() <= WIDTH;
        aBytes.fill(0);
        std::memcpy(aBytes.data(), strBytes.data(), std::min(WIDTH, strBytes.size()));
        sodium_memzero(strBytes.data(), strBytes.size());
        return bFits;
    };
    const QString strOld = OldEdit()->text().trimmed();
    const QString strNew = NewEdit()->text().trimmed();
    const QString strVerify = VerifyEdit()->text().trimmed();
    if (strOld.contains(quote))
        return refuse(OldEdit(), tr("Password cannot contain the following symbol (')."));
    // Both sides zero-padded to the field's width, compared in constant time.
    Password aOld{};
    const bool bOldFits = toBytes(strOld, aOld);
    // The fit flag matters because toBytes cuts long input: 15 plain characters plus one of two
    // bytes make 17, and the first 16 alone could equal the stored password.
    const bool bSame = sodium_memcmp(aOld.data(), m_aCurrent.data(), WIDTH) == 0 && bOldFits;
    sodium_memzero(aOld.data(), aOld.size());
    if (!bSame)
        return refuse(OldEdit(), tr("The old password you typed do not match."));
    if (strNew.contains(quote))
        return refuse(NewEdit(), tr("Password cannot contain the following symbol (')."));
    if (strNew.isEmpty())
        return refuse(NewEdit(), tr("Password cannot be empty."));
    Password aNew{};
    const bool bNewFits = toBytes(strNew, aNew);
    if (!bNewFits)
    {
        sodium_memzero(aNew.data(), aNew.size());
        return refuse(NewEdit(), tr("Password cannot exceed 16 bytes."));
    }
    if (strVerify.contains(quote))
        return refuse(VerifyEdit(), tr("Password cannot contain the following symbol (')."));
    if (strVerify.isEmpty())
        return refuse(VerifyEdit(), tr("Password cannot be empty."));
    // The typed texts are compared, not their bytes, and both were trimmed, so spaces around
    // either one make no difference.
    if (strNew != strVerify)
    {
        sodium_memzero(aNew.data(), aNew.size());
        return refuse(VerifyEdit(), tr("The password you typed do not match."));
    }
    m_aNew = aNew;
    sodium_memzero(aNew.data(), aNew.size());
    accept();
}
