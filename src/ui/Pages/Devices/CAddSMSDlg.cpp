/*
 * Adds a stream media server or modifies the one whose handle was passed in. The constructor
 * connects OK to OnAddSMS or OnModifySMS, and Enter takes the same choice. Both slots take the
 * form through ReadFields, run their own table of checks and stop at the first refusal with a tip
 * at the field. Otherwise the change is stored first and the shared model is told afterwards. A
 * failure to store closes the dialog and shows the error over its parent.
 */
#include "CAddSMSDlg.h"

#include "ui_AddSMSDlgUi.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CSMSMgr.h"
#include "Public/CIntValidator.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/SMSModel.h"
#include "Public/UiUtilities.h"

#include <QKeyEvent>

namespace
{

// The port field accepts smaller numbers while typing; the checks in both slots compare against
// this limit. The texts that mention 554 are separate literals and must be changed along with it.
constexpr uint16_t LowestPort = 554;

// Null when the manager has no model of this type. Adding then goes on without the model, while
// modifying reports a failure.
SMSModel* SharedSMSModel()
{
    return qobject_cast<SMSModel*>(
        Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::SMSModelKey));
}

} // namespace

CAddSMSDlg::CAddSMSDlg(const Vexmira::CHandle<Vexmira::CSMS>& hSMS, QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::AddSMSDlgUi>()), m_hSMS(hSMS)
{
    m_pUi->setupUi(m_pContentFrame);
    SetCloseBtnVisible(true);
    setFixedSize(325, 220);
    m_pUi->m_pNickLEdit->setFocus();
    m_pUi->m_pNickLEdit->setValidator(new CRegExpValidator(32, m_pUi->m_pNickLEdit));
    m_pUi->m_pIpLEdit->setValidator(new CRegExpValidator(15, m_pUi->m_pIpLEdit));
    m_pUi->m_pPortLEdit->setMaxLength(5);
    m_pUi->m_pPortLEdit->setValidator(new CIntValidator(0, 65535, m_pUi->m_pPortLEdit));
    m_pUi->m_pPortLEdit->setToolTip(tr("Port No. ranges from 554 to 65535."));

    // Removes every receiver of the click, so that only the slot chosen below decides whether the
    // dialog closes.
    disconnect(OkButton(), &QPushButton::clicked, nullptr, nullptr);
    if (m_hSMS.IsEmpty())
    {
        connect(OkButton(), &QPushButton::clicked, this, &CAddSMSDlg::OnAddSMS);
        return;
    }
    // Gone already: the fields keep their defaults and OK does nothing.
    if (const auto pSMS = m_hSMS.TryPin())
    {
        m_pUi->m_pNickLEdit->setText(LocalToQString(pSMS->GetInfo()->Name));
        m_pUi->m_pIpLEdit->setText(LocalToQString(pSMS->GetInfo()->Address));
        m_pUi->m_pPortLEdit->setText(QString::number(pSMS->GetInfo()->Port));
    }
    connect(OkButton(), &QPushButton::clicked, this, &CAddSMSDlg::OnModifySMS);
}

CAddSMSDlg::~CAddSMSDlg() = default;

// Only reads and converts; the judging is left to the two slots, whose rules differ. Text that is
// no number, or one above 65535 such as "99999", gives port 0, which falls below LowestPort and is
// refused like any other low port.
void CAddSMSDlg::ReadFields(Fields& fields) const
{
    fields.strName = m_pUi->m_pNickLEdit->text().trimmed();
    fields.strAddress = m_pUi->m_pIpLEdit->text().trimmed();
    bool bNumber = false;
    const uint uPort = m_pUi->m_pPortLEdit->text().trimmed().toUInt(&bNumber);
    fields.wPort = bNumber && uPort <= 65535 ? static_cast<uint16_t>(uPort) : 0;
}

void CAddSMSDlg::Refuse(QWidget* pField, const QString& strText)
{
    pField->setFocus();
    CToolTip::ShowText(pField->mapToGlobal(QPoint(0, 0)), strText, nullptr);
}

void CAddSMSDlg::OnAddSMS()
{
    Fields fields;
    ReadFields(fields);
    Vexmira::CSMSMgr* pServers = Vexmira::CSingleton<Vexmira::CSMSMgr>::GetInstance();
    // All conditions are computed before the loop starts, so the rows guard themselves against an
    // empty name or address. The first true row wins: an empty address reports just that, not also
    // that it is incorrect.
    const struct
    {
        bool bRefused;
        QWidget* pField;
        QString strText;
    } checks[] = {
        {fields.strName.isEmpty(), m_pUi->m_pNickLEdit, tr("Nick name cannot be empty.")},
        {!fields.strName.isEmpty() && !pServers->GetSMSByName(QStringToStdString(fields.strName)).IsEmpty(),
         m_pUi->m_pNickLEdit, tr("This nick name already exist.")},
        {fields.strAddress.isEmpty(), m_pUi->m_pIpLEdit, tr("IP cannot be empty.")},
        {!fields.strAddress.isEmpty() && !IsValidIPv4(fields.strAddress), m_pUi->m_pIpLEdit,
         tr("IP Address is not correct.")},
        {!fields.strAddress.isEmpty() &&
             !pServers->GetSMSByAddress(QStringToStdString(fields.strAddress)).IsEmpty(),
         m_pUi->m_pIpLEdit, tr("This IP already exist.")},
        {fields.wPort < LowestPort, m_pUi->m_pPortLEdit, tr("Port No. ranges from 554 to 65535.")},
    };
    for (const auto& check : checks)
    {
        if (check.bRefused)
        {
            Refuse(check.pField, check.strText);
            return;
        }
    }
    const Vexmira::CHandle<Vexmira::CSMS> hSMS = pServers->AddSMS(
        QStringToStdString(fields.strName), QStringToStdString(fields.strAddress), fields.wPort);
    if (hSMS.IsEmpty())
    {
        // Read before reject(), so that nothing run while closing comes between the failure and
        // its error code.
        const uint64_t u64Error = pServers->GetErrorCode();
        reject();
        // Why the manager refused: the name, the address or the right.
        CBusinessInterfaceMgr::Instance()->ShowErrorInformation(
            u64Error, tr("Add stream media server failed!"), QString(), parentWidget());
        return;
    }
    if (SMSModel* pModel = SharedSMSModel())
        pModel->AddSMS(hSMS);
    accept();
}

// Each use of the handle throws once the server has gone. GetInfo is called ahead of the checks,
// so for a vanished server the slot ends before any tip is shown or value stored, and the dialog
// stays open.
void CAddSMSDlg::OnModifySMS()
{
    const Vexmira::CHandle<Vexmira::CSMS> hSMS = m_hSMS;
    try
    {
        Fields fields;
        ReadFields(fields);
        const QString strOwnName = LocalToQString(hSMS->GetInfo()->Name);
        const QString strOwnAddress = LocalToQString(hSMS->GetInfo()->Address);
        Vexmira::CSMSMgr* pServers = Vexmira::CSingleton<Vexmira::CSMSMgr>::GetInstance();
        // An unchanged address skips the format and duplicate tests, since the lookup would find
        // this very server. Changing only the port from 554 to 8554 therefore passes, and so does
        // keeping the name.
        const bool bNewAddress = fields.strAddress != strOwnAddress;
        const struct
        {
            bool bRefused;
            QWidget* pField;
            QString strText;
        } checks[] = {
            {fields.strName.isEmpty(), m_pUi->m_pNickLEdit, tr("Name cannot be empty.")},
            {fields.strName != strOwnName &&
                 !pServers->GetSMSByName(QStringToStdString(fields.strName)).IsEmpty(),
             m_pUi->m_pNickLEdit, tr("This name already exist.")},
            {fields.strAddress.isEmpty(), m_pUi->m_pIpLEdit, tr("IP cannot be empty.")},
            {bNewAddress && !fields.strAddress.isEmpty() && !IsValidIPv4(fields.strAddress),
             m_pUi->m_pIpLEdit, tr("IP Address is not correct.")},
            {bNewAddress && !fields.strAddress.isEmpty() &&
                 !pServers->GetSMSByAddress(QStringToStdString(fields.strAddress)).IsEmpty(),
             m_pUi->m_pIpLEdit, tr("This IP already exist.")},
            {fields.wPort < LowestPort, m_pUi->m_pPortLEdit, tr("Port No. ranges from 554 to 65535.")},
        };
        for (const auto& check : checks)
        {
            if (check.bRefused)
            {
                Refuse(check.pField, check.strText);
                return;
            }
        }
        SMSModel* pModel = SharedSMSModel();
        const bool bStored = hSMS->Modify(QStringToStdString(fields.strName),
                                          QStringToStdString(fields.strAddress), fields.wPort);
        // The operands run in this order: the model is updated only after the server accepted the
        // change, and a missing model counts as failure.
        if (!bStored || pModel == nullptr || !pModel->UpdateSMS(hSMS))
        {
            const uint64_t u64Error = hSMS->GetErrorCode();
            // Takes the name the server holds now rather than the typed one. Error and name are
            // both fetched before the dialog closes.
            const QString strName = LocalToQString(hSMS->GetInfo()->Name);
            reject();
            CBusinessInterfaceMgr::Instance()->ShowErrorInformation(
                u64Error, strName, tr("Modify stream media server failed!"), parentWidget());
            return;
        }
        accept();
    }
    catch (const Vexmira::CHandleException&)
    {
        // The server went meanwhile.
    }
}

// The handle decides between the slots just as in the constructor, so Enter and the OK button
// always do the same. These keys are not passed on to the base class.
void CAddSMSDlg::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        if (m_hSMS.IsEmpty())
            OnAddSMS();
        else
            OnModifySMS();
        return;
    default:
        CBaseDialog::keyPressEvent(pEvent);
    }
}

#include "moc_CAddSMSDlg.cpp"
