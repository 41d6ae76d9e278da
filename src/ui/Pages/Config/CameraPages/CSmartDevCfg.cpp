#include "CSmartDevCfg.h"

#include "ui_CSmartDevCfg.h"

#include "DataProcess/CSecretStore.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/DeviceMgr/CDevice.h"

#include <tessvia/TessviaHost.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

CSmartDevCfg::CSmartDevCfg(QWidget* pParent)
    : CBaseDialog(pParent, true, true, true, false, true), m_pUi(std::make_unique<Ui::CSmartDevCfg>())
{
    m_pUi->setupUi(GetContentFrame());
    // On a screen lower than the form (1280 x 720) the library's window gives up the difference: it draws
    // into the size it is handed, and the dialog stays wholly on the screen.
    const QScreen* pScreen = pParent != nullptr ? pParent->screen() : QGuiApplication::primaryScreen();
    const int iShort = pScreen != nullptr ? std::max(0, 730 - pScreen->availableGeometry().height()) : 0;
    setFixedSize(860, 730 - iShort);
    SetCloseBtnVisible(true);
    m_pUi->m_pInfowidget->setFixedSize(INFO_WIDTH, INFO_HEIGHT - iShort);
    // The form's margins would leave the library's window no room: it goes into the content area's
    // own layout instead.
    m_pUi->gridLayout->removeWidget(m_pUi->m_pInfowidget);
    delete m_pUi->gridLayout;
    m_pUi->gridLayout = nullptr;
    SetContentWidget(m_pUi->m_pInfowidget);
    SetBottomFrameVisible(false);
    SetTitle(tr("Smart Device Config"));
    m_uWindowToken = TessviaHost_Register(m_pUi->m_pInfowidget);
}

CSmartDevCfg::~CSmartDevCfg()
{
    ReleaseLibrary();
    TessviaHost_Unregister(m_uWindowToken);
    Vexmira::CSecretStore::Wipe(m_record.szPassword);
}

void CSmartDevCfg::FillChannelRecord(const Vexmira::CDevice& device, int iChannelNo, TESSVIA_CHANNEL& record)
{
    record = TESSVIA_CHANNEL{};
    Vexmira::CopyFixedTextUnterminated(record.szAddress, device.GetAddress());
    record.uPort = device.GetInfo()->Port;
    record.byChannel = static_cast<uint8_t>(iChannelNo);
    Vexmira::CopyFixedTextUnterminated(record.szUserName, device.GetLoginUserName());
    device.CopyLoginPassword(record.szPassword, sizeof(record.szPassword));
}

void CSmartDevCfg::SetChannelInfo(const TESSVIA_CHANNEL& record)
{
    m_record = record;
}

QWidget* CSmartDevCfg::InfoWidget() const
{
    return m_pUi->m_pInfowidget;
}

bool CSmartDevCfg::InitLibrary()
{
    TESSVIA_WINDOW window{};
    window.uWindow = m_uWindowToken;
    window.iRight = m_pUi->m_pInfowidget->width();
    window.iBottom = m_pUi->m_pInfowidget->height();
    if (TessviaInit(&window) == 0)
    {
        Vexmira::CSecretStore::Wipe(m_record.szPassword);
        return false;
    }
    m_bLibraryOpen = true;
    const bool bChannel = TessviaSetChanTessvia(0, &m_record) != 0;
    // The library has logged in with it (or failed to): the dialog keeps no password.
    Vexmira::CSecretStore::Wipe(m_record.szPassword);
    if (!bChannel || TessviaSetStreamSource(0) != 0)
    {
        ReleaseLibrary();
        return false;
    }
    return true;
}

void CSmartDevCfg::ReleaseLibrary()
{
    if (!m_bLibraryOpen)
    {
        return;
    }
    m_bLibraryOpen = false;
    TessviaDestroy();
}

void CSmartDevCfg::closeEvent(QCloseEvent* pEvent)
{
    ReleaseLibrary();
    CBaseDialog::closeEvent(pEvent);
}

void CSmartDevCfg::done(int iResult)
{
    // Return reaches the hidden OK button and ends the dialog without a close event.
    ReleaseLibrary();
    CBaseDialog::done(iResult);
}

#include "moc_CSmartDevCfg.cpp"
