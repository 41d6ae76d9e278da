#pragma once

#include "InfoMgr/CHandle.h"

#include <QObject>
#include <QPointer>

#include <map>

class CPTZControlWnd;

namespace Vexmira
{
class CChannel;
template <typename T> class CSingleton;
} // namespace Vexmira

// The open PTZ panels and the channel each steers, so that a change of a channel's action state
// reaches every panel on it. GUI thread only; reached through Vexmira::CSingleton<CPTZMgr>.
class CPTZMgr : public QObject
{
    Q_OBJECT
    friend class Vexmira::CSingleton<CPTZMgr>;

public:
    // False for no panel or a panel without a channel.
    bool Register(CPTZControlWnd* pPanel);
    bool Unregister(CPTZControlWnd* pPanel);
    // Refreshes every panel on the given panel's channel, the given one included when registered.
    void NotifyChannelPanels(CPTZControlWnd* pPanel, int iKind, int iNumber);
    int Count() const { return static_cast<int>(m_mapPanels.size()); }

private:
    CPTZMgr() = default;
    ~CPTZMgr() override = default;

    struct Entry
    {
        QPointer<CPTZControlWnd> pPanel; // a panel destroyed without unregistering is skipped
        Vexmira::CHandle<Vexmira::CChannel> hChannel;
    };
    std::map<CPTZControlWnd*, Entry> m_mapPanels;
};
