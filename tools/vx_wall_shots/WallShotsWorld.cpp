/*
 * Builds a self-contained wall installation in a temporary folder and fills it with simulated
 * devices and monitors for the shots. The constructor lays out the databases and the key, points
 * the library at the folder and starts the device SDK; the destructor takes this down again.
 * Decoders exist twice, in the simulator and in the library's manager, and the library key
 * AddDecoder returns is what Decode and BuildMonitor take. Setup failures are kept as text and not
 * thrown as a rule, so a caller checks readiness before using the object.
 */
#include "WallShotsWorld.h"

#include "DataProcess/CSecretStore.h"
#include "DataProcess/FixedText.h"
#include "FitAudit/CFitAudit.h"
#include "Public/CSingleton.h"
#include "module/DecoderMgr/CDecoder.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/ResourceData/WalluxDatabase.h"
#include "module/ScreenMgr/CScreenBuilder.h"

#include <quadrel/Quadrel.h>
#include <quadrel/QuadrelDecoder.h>
#include <quadrel/SimControl.h>

#include <sodium.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

using namespace Wallux;

namespace
{

// The simulated decoder, the library's record of it and the login in Decode all use this account,
// so they have to change together.
constexpr const char* kUser = "admin";
constexpr const char* kDecoderPassword = "Wall-pw-77";

// The folder must end in a slash, since the file name is appended directly.
bool WriteKey(const std::string& strFolder)
{
    // Must come before the random bytes are drawn. A repeated call returns 1, so only a negative
    // result is a failure.
    if (sodium_init() < 0)
        return false;
    unsigned char key[crypto_secretbox_KEYBYTES];
    randombytes_buf(key, sizeof(key));
    // O_EXCL makes this fail when a key is already there, so one is never overwritten; mode 0600
    // leaves it to the owner alone.
    const int fd =
        ::open((strFolder + Vexmira::CSecretStore::KeyFileName).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return false;
    // A short write counts as failure. The result is held back so that the file is closed and the
    // key wiped either way.
    const bool bWritten = ::write(fd, key, sizeof(key)) == static_cast<ssize_t>(sizeof(key));
    ::close(fd);
    sodium_memzero(key, sizeof(key));
    return bWritten;
}

} // namespace

// The template's name has a space in it, so each path below the folder has one too.
WallShotsWorld::WallShotsWorld() : m_dir(QDir::tempPath() + "/wall shots-XXXXXX")
{
    if (!m_dir.isValid())
    {
        m_strError = "no temporary folder";
        return;
    }
    const std::string strFolder = m_dir.path().toStdString() + "/";
    std::error_code error;
    for (const char* pszName : {"ResourceSys.db", "NetSys.db"})
    {
        // The templates come from the build tree and lose their suffix: ResourceSys.db.benchmark
        // is copied to ResourceSys.db.
        const std::filesystem::path factory =
            std::filesystem::path(VX_BINARY_DIR) / "bin" / "maintain" / (std::string(pszName) + ".benchmark");
        std::filesystem::copy_file(factory, strFolder + pszName, error);
        if (error)
        {
            m_strError = "cannot copy " + factory.string() + ": " + error.message();
            return;
        }
        // copy_file also copies the permissions, so a read-only template would leave a database
        // that cannot be written. This overload takes no error code and throws on failure.
        std::filesystem::permissions(strFolder + pszName, std::filesystem::perms::owner_read |
                                                              std::filesystem::perms::owner_write);
    }
    if (!WriteKey(strFolder))
    {
        m_strError = "cannot write the key";
        return;
    }
    // Called only once the databases and the key are in the folder, so the library does not look
    // there too early.
    SetAppPath(strFolder);
    QuadrelSim::ResetWorld();
    m_bReady = QDR_Init() != QDR_FALSE;
    if (!m_bReady)
        m_strError = "the device SDK did not start";
}

// Runs even after an early return in the constructor, because that still leaves a complete object.
// The decoders go first, while the SDK they logged in through is still up.
WallShotsWorld::~WallShotsWorld()
{
    Vexmira::CSingleton<CDecoderMgr>::GetInstance()->Clear();
    QDR_Cleanup();
    QuadrelSim::ResetWorld();
    CloseWalluxDatabases();
    Vexmira::CSecretStore::Forget();
}

// Returns the library's key, or -1 on failure, while pWorldId, which must not be null, receives
// the simulator's own number. The two are not interchangeable: Decode wants the first, rendering
// an output wants the second.
int WallShotsWorld::AddDecoder(const std::string& strName, const std::string& strAddress, int iSubSystem,
                               int* pWorldId, int iDeviceType, int iAlarms)
{
    QuadrelSim::DeviceSetup setup;
    setup.kind = QuadrelSim::DeviceKind::Decoder;
    setup.name = strName;
    setup.address = strAddress;
    setup.deviceType = iDeviceType;
    setup.users = {{kUser, kDecoderPassword}};
    setup.decodeChannels = 32;
    setup.vgaOutputs = 2;
    setup.bncOutputs = 2;
    setup.hdmiOutputs = 1;
    setup.alarmInCount = iAlarms;
    setup.alarmOutCount = iAlarms;
    std::string strError;
    *pWorldId = QuadrelSim::AddDevice(setup, &strError);
    // Only this failure leaves an error text; a refusal by the manager further down gives just -1.
    if (*pWorldId <= 0)
    {
        m_strError = strError;
        return -1;
    }
    tagDecoderData rec;
    Vexmira::CopyFixedText(rec.Name, strName);
    Vexmira::CopyFixedText(rec.Address, strAddress);
    Vexmira::CopyFixedText(rec.UserName, kUser);
    Vexmira::CopyFixedText(rec.UserPwd, kDecoderPassword);
    rec.Port = 8000;
    // Narrowed to 16 bits, so the value has to lie between 0 and 65535.
    rec.SubSysType = static_cast<uint16_t>(iSubSystem);
    const auto hDecoder = Vexmira::CSingleton<CDecoderMgr>::GetInstance()->AddDecoder(rec, true);
    const auto pDecoder = hDecoder.TryPin();
    if (!pDecoder)
        return -1;
    // The outcome is not looked at: the key is returned whether or not the login worked.
    pDecoder->Login();
    return pDecoder->GetDecoderData()->LSH;
}

// The camera is known to the simulator only, not to the library. Decode refers to it by address,
// and the password is set per camera so that a caller can also try one that does not match.
void WallShotsWorld::AddCamera(const std::string& strAddress, const std::string& strName,
                               const std::string& strPassword)
{
    QuadrelSim::DeviceSetup camera;
    camera.kind = QuadrelSim::DeviceKind::Camera;
    camera.address = strAddress;
    camera.deviceType = 31;
    camera.name = strName;
    camera.users = {{kUser, strPassword}};
    QuadrelSim::AddDevice(camera, nullptr);
}

// Works on the device directly through a login of its own, in three steps: set the output's window
// split, join a decoding channel to the window, then start the camera's stream on that channel.
bool WallShotsWorld::Decode(int iDecoderLsh, int iOutputNo, int iWindows, int iWindow,
                            const std::string& strCamera, const std::string& strPassword)
{
    const auto pDecoder =
        Vexmira::CSingleton<CDecoderMgr>::GetInstance()->FindDecoderByLsh(iDecoderLsh).TryPin();
    if (!pDecoder)
        return false;
    QDR_DEVICEINFO_V30 info{};
    const int32_t login =
        QDR_Login_V30(pDecoder->GetDecoderData()->Address, 8000, kUser, kDecoderPassword, &info);
    if (login < 0)
        return false;
    // The current settings are read first and just two fields changed, so the others are written
    // back as they were.
    QDR_MATRIX_DISPLAY_CFG_V41 cfg{};
    if (!QDR_MatrixGetDisplayCfg_V41(login, iOutputNo, &cfg))
        return false;
    cfg.windowMode = static_cast<uint8_t>(iWindows);
    // Channels count from 1, with a run of iWindows for each output; windows count from 0. Output
    // 2 with 4 windows gives window 1 channel 1 + 1 * 4 + 1 = 6. The runs are sure to stay apart
    // only between outputs with the same split.
    const int iChannel = 1 + (iOutputNo - 1) * iWindows + iWindow;
    cfg.joinChannels[iWindow] = static_cast<uint32_t>(iChannel);
    if (!QDR_MatrixSetDisplayCfg_V41(login, iOutputNo, &cfg))
        return false;
    QDR_MATRIX_DYNAMIC_SOURCE source{};
    source.size = sizeof(source);
    std::strncpy(source.device.deviceAddress, strCamera.c_str(), sizeof(source.device.deviceAddress) - 1);
    source.device.devicePort = 8000;
    source.device.channel = 1;
    std::strncpy(source.device.userName, kUser, sizeof(source.device.userName) - 1);
    std::strncpy(source.device.password, strPassword.c_str(), sizeof(source.device.password));
    // Kept in a variable so that the password can be wiped and the login closed before the result
    // is returned.
    const bool bStarted = QDR_MatrixStartDynamic_V30(login, iChannel, &source) != QDR_FALSE;
    sodium_memzero(source.device.password, sizeof(source.device.password));
    QDR_Logout_V30(login);
    return bStarted;
}

// Registers the monitor first and then fills in its details through the stored info. Children are
// passed as ids, so they have to be built before their parent. The id is returned even when no
// info is found for it.
MONITORINFO_ID WallShotsWorld::BuildMonitor(const MonitorSetup& setup)
{
    // The shots place each monitor themselves, without a background's cells.
    tagMonitorData data;
    data.MonitorType = setup.type;
    data.Row = 0;
    data.Column = 0;
    data.RowNum = setup.rows;
    data.ColumnNum = setup.columns;
    const MONITORINFO_ID id =
        Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance()->AddMonitorInfo(setup.type, data);
    const auto pInfo = Vexmira::CSingleton<CMonitorInfoMgr>::GetInstance()->GetMonitorInfo(id);
    if (!pInfo)
        return id;
    pInfo->SetRect(setup.rect);
    pInfo->SetName(setup.name.c_str());
    pInfo->SetOutput(setup.decoderLsh, setup.outputNo, -1, -1);
    pInfo->SetWndNum(setup.windows);
    for (const MONITORINFO_ID& child : setup.children)
        pInfo->AddChildMonitor(child);
    return id;
}

// The audit inspects the live windows, not the pixmap, so the caller must still have them showing.
// It runs before the save and therefore also covers a shot that cannot be written.
bool SaveWallShot(const QPixmap& pixmap, const QString& strDir, const QString& strName)
{
    if (CFitAudit* pAudit = CFitAudit::Active())
    {
        pAudit->SetShot(strName);
        pAudit->InspectWindows();
    }
    const QString strPath = strDir + "/" + strName + ".png";
    // The folder must already exist, as save() does not create it. The image format follows from
    // the suffix.
    if (pixmap.isNull() || !pixmap.save(strPath))
    {
        std::fprintf(stderr, "vx_wall_shots: cannot write %s\n", qPrintable(strPath));
        return false;
    }
    std::printf("%s\n", qPrintable(strPath));
    return true;
}
