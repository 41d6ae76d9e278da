/*
 * Edits one name-and-address entry that the caller keeps as raw bytes in m_struUser. The
 * constructor binds the two line edits to fields of QDR_EMAIL_RECEIVER, ShowSettings fills them
 * from the bytes, and SlotSettings checks them and saves into the same bytes, so m_struUser must
 * be filled before ShowSettings. The address checks are static and use no dialog state.
 */
#include "CEmailUserSettings.h"

#include "ui_DlgEmailUserSettings.h"

#include "NetDialogForm.h"
#include "Public/CRegExpValidator.h"

#include "Public/UiUtilities.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CEmailUserSettings::CEmailUserSettings(QWidget* pParent) : CBaseDialog(pParent)
{
    auto* pForm = new QWidget(this);
    Ui::DlgEmailUserSettings ui;
    ui.setupUi(pForm);
    pForm->setProperty("cfgRole", QStringLiteral("serviceRows"));
    m_pLabelUserName = ui.label;
    m_plineEdit_UserName = ui.m_plineEdit_UserName;
    m_plineEdit_Address = ui.m_plineEdit_Address;
    m_plineEdit_UserName->setValidator(new CRegExpValidator(32, m_plineEdit_UserName));
    m_plineEdit_Address->setValidator(new CRegExpValidator(48, m_plineEdit_Address));
    SetContentWidget(pForm);
    setFixedSize(370, 220);
    SetCloseBtnVisible(true);
    // Closing on OK is left to SlotSettings, which calls accept only once its checks have passed.
    SetAutoAccept(false);
    m_fields.Text(m_plineEdit_UserName, &QDR_EMAIL_RECEIVER::name)
        .EditedOnly()
        .Text(m_plineEdit_Address, &QDR_EMAIL_RECEIVER::address)
        .EditedOnly();
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEmailUserSettings::SlotSettings);
    m_pLabelUserName->hide();
    m_plineEdit_UserName->hide();
}

CEmailUserSettings::~CEmailUserSettings() = default;

void CEmailUserSettings::ShowSettings()
{
    m_fields.Show(m_struUser);
}

bool CEmailUserSettings::IsValidEmailChar(bool bLocalPart, QChar ch)
{
    // Compares plain code units, so an accented or other non-ASCII letter fails in either part.
    const char16_t c = ch.unicode();
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.')
        return true;
    return bLocalPart && (c == u'-' || c == u'_');
}

bool CEmailUserSettings::IsValidEmailAddress(const QString& strAddress)
{
    const qsizetype iAt = strAddress.indexOf(QLatin1Char('@'));
    if (iAt <= 0 || iAt == strAddress.size() - 1)
        return false;
    for (qsizetype i = 0; i < iAt; ++i)
        if (!IsValidEmailChar(true, strAddress.at(i)))
            return false;
    const QString strDomain = strAddress.mid(iAt + 1);
    const qsizetype iDot = strDomain.indexOf(QLatin1Char('.'));
    // The first dot of the domain needs text before and after it: "b.c" passes, while "b", ".c"
    // and "b." are refused.
    if (iDot <= 0 || iDot == strDomain.size() - 1)
        return false;
    for (const QChar ch : strDomain)
        if (!IsValidEmailChar(false, ch))
            return false;
    return true;
}

// The hidden name is checked only when it changed: a stored name the operator cannot see or mend
// does not block the address.
void CEmailUserSettings::SlotSettings()
{
    using Fields = CRecordBinding;
    const QString strName = m_plineEdit_UserName->text().trimmed();
    const QString strAddress = m_plineEdit_Address->text().trimmed();
    if (m_fields.Edited(m_plineEdit_UserName) && !strName.isEmpty() && !HasNoSpecialChar(strName))
        return Fields::Refuse(m_plineEdit_UserName, tr("User name cannot contain the following symbol (')."));
    // An empty address skips both address checks, so OK can clear an entry. The quote is tested
    // first to get its own message.
    if (!strAddress.isEmpty() && strAddress.contains(QLatin1Char('\'')))
        return Fields::Refuse(m_plineEdit_Address, tr("Address cannot contain the following symbol (')."));
    if (!strAddress.isEmpty() && !IsValidEmailAddress(strAddress))
        return Fields::Refuse(m_plineEdit_Address, tr("Address is illegal."));
    std::span<uint8_t> record(m_struUser);
    m_fields.Save(record, record);
    accept();
}
