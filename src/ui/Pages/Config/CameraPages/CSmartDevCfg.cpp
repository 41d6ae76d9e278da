#include "CSmartDevCfg.h"

#include "ui_CSmartDevCfg.h"

#include "DataProcess/CSecretStore.h"
#include "DataProcess/FixedText.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/Frame/CConfigFrame.h"

#include <quadrel/Quadrel.h>

#include <tessvia/TessviaHost.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace
{

// Whether the device takes a login of the record's account; the session is closed again at once.
bool DeviceTakesLogin(const TESSVIA_CHANNEL& channel)
{
    const std::string strAddress(channel.szAddress, strnlen(channel.szAddress, sizeof(channel.szAddress)));
    const std::string strUser(channel.szUserName, strnlen(channel.szUserName, sizeof(channel.szUserName)));
    std::array<char, sizeof(channel.szPassword) + 1> password{};
    std::memcpy(password.data(), channel.szPassword, sizeof(channel.szPassword));
    QDR_DEVICEINFO_V30 info{};
    const int32_t iLoginId = QDR_Login_V30(strAddress.c_str(), static_cast<uint16_t>(channel.uPort),
                                           strUser.c_str(), password.data(), &info);
    Vexmira::CSecretStore::Wipe(password.data(), password.size());
    if (iLoginId < 0)
        return false;
    QDR_Logout_V30(iLoginId);
    return true;
}

} // namespace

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
    // The library logs in on the GUI thread, where a device that does not answer would hold the window:
    // the same account logs in from a worker first, behind the wait dialog. The worker's copy of the
    // password is wiped when its last holder lets go.
    const std::shared_ptr<const TESSVIA_CHANNEL> pChannel(new TESSVIA_CHANNEL(m_record),
                                                          [](TESSVIA_CHANNEL* p)
                                                          {
                                                              Vexmira::CSecretStore::Wipe(p->szPassword);
                                                              delete p;
                                                          });
    const std::optional<bool> answered = RunConfigJob(parentWidget(), CConfigFrame::ReadWait(),
                                                      [pChannel] { return DeviceTakesLogin(*pChannel); });
    if (!answered || !*answered)
    {
        Vexmira::CSecretStore::Wipe(m_record.szPassword);
        // A Cancel is no failure to report: the dialog then opens nothing.
        m_bStartCancelled = !answered.has_value();
        return m_bStartCancelled;
    }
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

int CSmartDevCfg::exec()
{
    // The operator gave up on the device's answer: the library was never started.
    if (m_bStartCancelled)
        return QDialog::Rejected;
    return CBaseDialog::exec();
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
