/*
 * Lets the user add a device by address and lists the known devices. OnAddDevice checks the form,
 * hands the values to the device manager, adds the new device to the shared model, tries a first
 * login and then rebuilds the list and emits SignalDeviceAdded. The manager holds the devices; the
 * list widget is only a text copy, so it has to be refreshed after a change.
 */
#include "CDeviceManage.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Frame/PageTypes.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "Public/Model/CModelMgr.h"
#include "Public/Model/DeviceModel.h"
#include "Public/UiUtilities.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <vector>

CDeviceManage::CDeviceManage(QWidget* pParent) : CBaseFrame(pParent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(20, 20, 20, 20);
    auto* pBox = new QGroupBox(tr("Add Device"), this);
    auto* pForm = new QFormLayout(pBox);
    m_pNameEdit = new QLineEdit(pBox);
    m_pNameEdit->setObjectName("pDeviceNameEdit");
    m_pNameEdit->setMaxLength(64);
    m_pAddressEdit = new QLineEdit(pBox);
    m_pAddressEdit->setObjectName("pAddressEdit");
    m_pAddressEdit->setMaxLength(64);
    m_pPortBox = new QSpinBox(pBox);
    m_pPortBox->setObjectName("pPortBox");
    // Keeps the value within 16 bits, so the cast to uint16_t in OnAddDevice loses nothing.
    m_pPortBox->setRange(1, 65535);
    m_pPortBox->setValue(8000);
    m_pUserEdit = new QLineEdit(QStringLiteral("admin"), pBox);
    m_pUserEdit->setObjectName("pUserEdit");
    m_pUserEdit->setMaxLength(32);
    m_pPasswordEdit = new QLineEdit(pBox);
    m_pPasswordEdit->setObjectName("pPasswordEdit");
    m_pPasswordEdit->setEchoMode(QLineEdit::Password);
    m_pPasswordEdit->setMaxLength(16);
    m_pAddBtn = new QPushButton(tr("Add"), pBox);
    m_pAddBtn->setObjectName("pAddDeviceBtn");
    pForm->addRow(tr("Device Name"), m_pNameEdit);
    pForm->addRow(tr("Address"), m_pAddressEdit);
    pForm->addRow(tr("Port"), m_pPortBox);
    pForm->addRow(tr("User Name"), m_pUserEdit);
    pForm->addRow(tr("Password"), m_pPasswordEdit);
    pForm->addRow(QString(), m_pAddBtn);
    pLayout->addWidget(pBox);
    m_pDeviceList = new QListWidget(this);
    m_pDeviceList->setObjectName("pDeviceList");
    pLayout->addWidget(m_pDeviceList, 1);
    connect(m_pAddBtn, &QPushButton::clicked, this, &CDeviceManage::OnAddDevice);
    // Fills the list at once with the devices the manager already has; the list widget must exist
    // by now.
    RefreshDevices();
}

int CDeviceManage::GetPageType()
{
    return PageType::DeviceManagement;
}

bool CDeviceManage::OnAddDevice()
{
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    const QString strName = m_pNameEdit->text().trimmed();
    const QString strAddress = m_pAddressEdit->text().trimmed();
    // Name and address are trimmed first, so spaces alone count as missing. The user name is taken
    // as typed, and an empty password is let through to the manager.
    if (strName.isEmpty() || strAddress.isEmpty() || m_pUserEdit->text().isEmpty())
    {
        pNotices->ShowInformationAtScreenRightBottom(
            tr("Please enter the device name, address and user name."), this, false);
        return false;
    }
    Vexmira::CDeviceMgr* pDevices = Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance();
    const Vexmira::CHandle<Vexmira::CDevice> hDevice = pDevices->AddDeviceByAddress(
        QStringToStdString(strName), QStringToStdString(strAddress),
        static_cast<uint16_t>(m_pPortBox->value()), QStringToStdString(m_pUserEdit->text()),
        QStringToStdString(m_pPasswordEdit->text()), std::string());
    // An empty handle is the manager's refusal, with the reason in its error code. Returning
    // before the fields are cleared lets the user correct the input and try again.
    if (hDevice.IsEmpty())
    {
        pNotices->ShowErrorInformation(pDevices->GetErrorCode(), tr("Add device"), strName, this);
        return false;
    }
    // Address, port and user name stay filled in for the next device; the password does not linger
    // in the form.
    m_pNameEdit->clear();
    m_pPasswordEdit->clear();
    // Every page that lists devices, the first-use guide among them, follows the shared model.
    if (auto* pModel = qobject_cast<DeviceModel*>(
            Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::DeviceModelKey)))
        pModel->AddDevice(hDevice);
    // Its cameras come with the first login; a device that cannot log in now stays and is tried again.
    try
    {
        // A failed login only raises a notice: the device remains added and the method goes on to
        // refresh the list. The handle may throw if the device is gone, which is swallowed here.
        if (!hDevice->Login())
        {
            pNotices->ShowErrorInformation(hDevice->GetErrorCode(), tr("Login"), strName, this);
        }
    }
    catch (const Vexmira::CHandleException&)
    {
    }
    RefreshDevices();
    emit SignalDeviceAdded(hDevice->GetInfo()->LSH);
    return true;
}

void CDeviceManage::RefreshDevices()
{
    std::vector<Vexmira::CHandle<Vexmira::CDevice>> vecDevices;
    Vexmira::CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetAllDevices(vecDevices);
    // Rebuilt from nothing, so any selection in the list is lost.
    m_pDeviceList->clear();
    for (const Vexmira::CHandle<Vexmira::CDevice>& hDevice : vecDevices)
    {
        // The try is inside the loop so that one vanished device does not end the listing of the
        // others.
        try
        {
            const Vexmira::tagDeviceData* pData = hDevice->GetInfo();
            // Both texts go into one arg call, which fills the places in a single pass, so a
            // device name that contains %2 is shown as it is.
            m_pDeviceList->addItem(
                QStringLiteral("%1  (%2)").arg(LocalToQString(pData->Name), LocalToQString(pData->Address)));
        }
        catch (const Vexmira::CHandleException&)
        {
            // A device removed meanwhile is simply not listed.
        }
    }
}
