// The smart-analysis library's entry points: checked and journaled like the device SDK's (passwords
// never written), each one open to an injected failure, the camera reached by a login of its own.

#include "CTessviaPanel.h"
#include "TessviaHosts.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimWorld.h>
#include <tessvia/Tessvia.h>
#include <tessvia/TessviaControl.h>

#include <QPointer>

#include <array>
#include <cstring>
#include <mutex>
#include <string>

namespace
{

// Failure numbers in the journal; the calls themselves answer only 0 or non-zero.
enum : uint32_t
{
    ERR_PARAMETER = 17,
    ERR_ORDER = 12,
    ERR_BUSY = 47,
};

// The one open configuration. bOpen stands for one successful QDR_Init that Close must pair with
// QDR_Cleanup, and a login is held only while it is set.
struct tagState
{
    bool bOpen = false;
    // The panel is a child of the host's window, which deletes it when destroyed. The QPointer
    // then turns null, so each use tests it first.
    QPointer<Tessvia::CTessviaPanel> pPanel;
    int32_t iLoginId = -1;
    int iChannel = 0;
};

// Calls come from the host's GUI thread; the lock keeps a test's reads on another thread safe.
std::recursive_mutex g_mtxState;
tagState g_state;

std::string FieldText(const char* pField, size_t nWidth)
{
    // A text that fills its field has no terminator, so the search stops at the field's width.
    return std::string(pField, strnlen(pField, nWidth));
}

// Every channel the device's login answer lists, analog or IP.
bool HasChannel(const QDR_DEVICEINFO_V30& info, int iChannel)
{
    // Both ranges exclude their end: with a start of 1 and 4 analog channels, 1 to 4 pass and 5
    // does not.
    const bool bAnalog = iChannel >= info.startChannel && iChannel < info.startChannel + info.analogChannels;
    const bool bIp = info.ipChannels > 0 && iChannel >= info.firstIpChannel &&
                     iChannel < info.firstIpChannel + info.ipChannels;
    return bAnalog || bIp;
}

// What the library offers on every channel: a line, an area and a region, the last one off.
std::vector<Tessvia::RuleView> ChannelRules()
{
    // The order matters: the panel draws the first rule as a line, the second as a polygon and the
    // third as a rectangle.
    return {{QStringLiteral("Rule 1"), QStringLiteral("Line crossing"), true},
            {QStringLiteral("Rule 2"), QStringLiteral("Intrusion"), true},
            {QStringLiteral("Rule 3"), QStringLiteral("Region entrance"), false}};
}

// Can be called without a login: the reset to -1 keeps a second call from logging out twice.
void LogOut(tagState& state)
{
    if (state.iLoginId >= 0)
        QDR_Logout_V30(state.iLoginId);
    state.iLoginId = -1;
    state.iChannel = 0;
}

// Undoes TessviaInit and any login, in reverse order, as the logout still needs the initialised
// SDK. With nothing open each step does nothing, so Reset and TessviaDestroy call it without a
// check.
void Close(tagState& state)
{
    LogOut(state);
    delete state.pPanel.data();
    state.pPanel = nullptr;
    if (state.bOpen)
        QDR_Cleanup();
    state.bOpen = false;
}

} // namespace

namespace Tessvia
{

bool IsOpen()
{
    std::lock_guard<std::recursive_mutex> lock(g_mtxState);
    return g_state.bOpen;
}

int LoginId()
{
    std::lock_guard<std::recursive_mutex> lock(g_mtxState);
    return g_state.iLoginId;
}

QWidget* Panel()
{
    std::lock_guard<std::recursive_mutex> lock(g_mtxState);
    return g_state.pPanel.data();
}

std::vector<std::string> PanelLines()
{
    std::lock_guard<std::recursive_mutex> lock(g_mtxState);
    return g_state.pPanel ? g_state.pPanel->Lines() : std::vector<std::string>{};
}

void Reset()
{
    std::lock_guard<std::recursive_mutex> lock(g_mtxState);
    Close(g_state);
}

} // namespace Tessvia

extern "C"
{

    int32_t TessviaInit(const TESSVIA_WINDOW* pWindow)
    {
        QuadrelSim::CSimCall call("TessviaInit", 0, false);
        if (pWindow != nullptr)
            call.Args("window=%u, rect=%d,%d,%d,%d", pWindow->uWindow, pWindow->iLeft, pWindow->iTop,
                      pWindow->iRight, pWindow->iBottom);
        if (!call.Begin())
            return 0;
        std::lock_guard<std::recursive_mutex> lock(g_mtxState);
        // Tested before the arguments, so an open configuration answers busy even to a null
        // window.
        if (g_state.bOpen)
            return static_cast<int32_t>(call.Fail(ERR_BUSY));
        if (pWindow == nullptr || pWindow->iRight <= pWindow->iLeft || pWindow->iBottom <= pWindow->iTop)
            return static_cast<int32_t>(call.Fail(ERR_PARAMETER));
        QWidget* pHost = Tessvia::HostWindow(pWindow->uWindow);
        if (pHost == nullptr)
            return static_cast<int32_t>(call.Fail(ERR_PARAMETER));
        // The last step that can refuse. Earlier returns have nothing to undo, and after it bOpen
        // gets set, so Close will run the cleanup.
        if (!QDR_Init())
            return static_cast<int32_t>(call.Fail(QDR_GetLastError()));
        auto* pPanel = new Tessvia::CTessviaPanel(pHost);
        // The record holds edges while Qt wants a size: left 10 and right 650 give a width of 640.
        pPanel->setGeometry(pWindow->iLeft, pWindow->iTop, pWindow->iRight - pWindow->iLeft,
                            pWindow->iBottom - pWindow->iTop);
        pPanel->show();
        g_state.pPanel = pPanel;
        g_state.bOpen = true;
        return static_cast<int32_t>(call.Done(1));
    }

    int32_t TessviaSetChanTessvia(int32_t iIndex, const TESSVIA_CHANNEL* pChannel)
    {
        QuadrelSim::CSimCall call("TessviaSetChanTessvia", 0, false);
        std::string strAddress;
        std::string strUser;
        if (pChannel != nullptr)
        {
            strAddress = FieldText(pChannel->szAddress, sizeof(pChannel->szAddress));
            strUser = FieldText(pChannel->szUserName, sizeof(pChannel->szUserName));
            call.Args("index=%d, address=%s, port=%u, channel=%u, user=%s", iIndex, strAddress.c_str(),
                      pChannel->uPort, pChannel->byChannel, strUser.c_str());
        }
        else
        {
            call.Args("index=%d, channel=null", iIndex);
        }
        if (!call.Begin())
            return 0;
        std::lock_guard<std::recursive_mutex> lock(g_mtxState);
        if (!g_state.bOpen)
            return static_cast<int32_t>(call.Fail(ERR_ORDER));
        // These checks come before the logout, so a refused argument leaves the current login in
        // place. The port limit also makes the cast to 16 bits below lossless.
        if (iIndex != 0 || pChannel == nullptr || pChannel->uPort == 0 || pChannel->uPort > 0xFFFF)
            return static_cast<int32_t>(call.Fail(ERR_PARAMETER));
        // The former login goes before the new one is tried. If that fails, none is held, and
        // TessviaSetStreamSource refuses until a later call succeeds.
        LogOut(g_state);
        // The password lives only for the login.
        std::array<char, sizeof(pChannel->szPassword) + 1> password{};
        // The array is one byte longer than the field and starts zeroed, so a password of all 16
        // characters still ends in a terminator.
        std::memcpy(password.data(), pChannel->szPassword, sizeof(pChannel->szPassword));
        QDR_DEVICEINFO_V30 info{};
        const int32_t iLoginId = QDR_Login_V30(strAddress.c_str(), static_cast<uint16_t>(pChannel->uPort),
                                               strUser.c_str(), password.data(), &info);
        // Wiped before the result is tested, so a failed login clears the copy too. Unlike a plain
        // memset, this call is not optimised away.
        explicit_bzero(password.data(), password.size());
        if (iLoginId < 0)
            return static_cast<int32_t>(call.Fail(QDR_GetLastError()));
        if (!HasChannel(info, pChannel->byChannel))
        {
            // The new login is not in g_state yet, so LogOut would not find it and it has to be
            // ended here.
            QDR_Logout_V30(iLoginId);
            return static_cast<int32_t>(call.Fail(ERR_PARAMETER));
        }
        g_state.iLoginId = iLoginId;
        g_state.iChannel = pChannel->byChannel;
        if (g_state.pPanel)
            g_state.pPanel->ShowChannel(QString::fromStdString(strAddress), g_state.iChannel, ChannelRules());
        return static_cast<int32_t>(call.Done(1));
    }

    int32_t TessviaSetStreamSource(int32_t iSource)
    {
        // Here 0 means taken, the reverse of the other calls, so the early return answers 1.
        QuadrelSim::CSimCall call("TessviaSetStreamSource", 1, false);
        call.Args("source=%d", iSource);
        if (!call.Begin())
            return 1;
        std::lock_guard<std::recursive_mutex> lock(g_mtxState);
        if (!g_state.bOpen || g_state.iLoginId < 0)
            return static_cast<int32_t>(call.Fail(ERR_ORDER));
        if (iSource != 0 && iSource != 1)
            return static_cast<int32_t>(call.Fail(ERR_PARAMETER));
        if (g_state.pPanel)
            g_state.pPanel->ShowStream(iSource);
        return static_cast<int32_t>(call.Done(0));
    }

    void TessviaDestroy(void)
    {
        QuadrelSim::CSimCall call("TessviaDestroy", 0, false);
        if (!call.Begin())
            return;
        std::lock_guard<std::recursive_mutex> lock(g_mtxState);
        // Read before Close clears it, so that the journal can tell a real close from a call with
        // nothing open.
        const bool bWasOpen = g_state.bOpen;
        Close(g_state);
        call.Done(bWasOpen ? 1 : 0);
    }
}
