#pragma once

#include "Public/CNoncopyable.h"

#include <atomic>

namespace Vexmira
{
template <typename T> class CSingleton;
}

namespace Wallux
{

// The user's rights as the host passed them: TV-wall operation (201), decoder management (304) and
// screen management (403), and whether screen control is supported. Refused until the host sets them;
// the pages apply them in their rights hooks. Reached through Vexmira::CSingleton<CWallRights>.
class CWallRights : public Vexmira::CNoncopyable
{
    friend class Vexmira::CSingleton<CWallRights>;

public:
    void SetTVWallRight(bool bRight) { m_bTVWall = bRight; }
    bool HasTVWallRight() const { return m_bTVWall; }
    void SetDecoderManageRight(bool bRight) { m_bDecoderManage = bRight; }
    bool HasDecoderManageRight() const { return m_bDecoderManage; }
    void SetScreenManageRight(bool bRight) { m_bScreenManage = bRight; }
    bool HasScreenManageRight() const { return m_bScreenManage; }
    void SetSupportScreenCtrl(bool bSupport) { m_bSupportScreenCtrl = bSupport; }
    bool IsScreenCtrlSupported() const { return m_bSupportScreenCtrl; }

private:
    CWallRights() = default;

    std::atomic<bool> m_bTVWall{false};
    std::atomic<bool> m_bDecoderManage{false};
    std::atomic<bool> m_bScreenManage{false};
    std::atomic<bool> m_bSupportScreenCtrl{true};
};

} // namespace Wallux
