#pragma once

#include "InfoMgr/CHandle.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

class QWidget;

namespace Vexmira
{
class CChannel;
class CDevice;
class CGroup;
class CStream;
} // namespace Vexmira

// One import of device channels into a camera group, shared by the pages that import: which channels it
// could not add, how many it found in the group already and whether the group filled up, and the
// summary the operator gets. A channel already in the group is left as it is, its camera keeps its name.
// GUI thread; a vanished group or device throws CHandleException out of the operations that need it.
class CCameraImport
{
    Q_DECLARE_TR_FUNCTIONS(CCameraImport)

public:
    using ChannelHandle = Vexmira::CHandle<Vexmira::CChannel>;
    using ChannelList = std::vector<ChannelHandle>;
    using DeviceHandle = Vexmira::CHandle<Vexmira::CDevice>;
    using GroupHandle = Vexmira::CHandle<Vexmira::CGroup>;
    using StreamHandle = Vexmira::CHandle<Vexmira::CStream>;

    // Forgets the last import.
    void Reset();

    // 64 cameras in the group, or 1024 in all groups together.
    static bool IsGroupFull(const GroupHandle& hGroup);
    // Every channel of another maker's camera (never logged in), the online ones of the family's own.
    static ChannelList ImportableChannels(const DeviceHandle& hDevice);

    // A channel found in the group counts as already present.
    bool IsChannelInGroup(const GroupHandle& hGroup, const ChannelHandle& hChannel);
    // The channel's new camera at the position (at or past the end appends) with its log entry; an empty
    // result lists the channel as failed.
    StreamHandle AddChannel(const GroupHandle& hGroup, const ChannelHandle& hChannel, unsigned uPosition);
    // The group is full: every channel of the range that it does not hold is listed as failed. Empty
    // handles are passed over, or listed under the given entry when it is not null.
    void FailRest(const GroupHandle& hGroup, ChannelList::const_iterator first,
                  ChannelList::const_iterator last, const QString& strEmptyEntry = QString());
    // "<device>: <channel>", the device name empty when the manager no longer has the device.
    void AddFailed(const ChannelHandle& hChannel);
    void SetFull() { m_bFull = true; }
    // Every importable channel of the device appended to the group; false when the group filled up.
    bool ImportDeviceChannels(const GroupHandle& hGroup, const DeviceHandle& hDevice);

    // The text after an import that considered that many channels: true for a failure (a logged notice),
    // false for a success. The all-present text, when given, replaces the success text when every
    // considered channel was found in the group.
    bool Summary(const GroupHandle& hGroup, int iConsidered, const QString& strAllPresent,
                 QString& strText) const;
    void ShowSummary(const GroupHandle& hGroup, int iConsidered, const QString& strAllPresent,
                     QWidget* pParent) const;

    const QStringList& Failed() const { return m_lstFailed; }
    int Present() const { return m_iPresent; }
    bool IsFull() const { return m_bFull; }

private:
    QStringList m_lstFailed;
    int m_iPresent = 0;
    bool m_bFull = false;
};
