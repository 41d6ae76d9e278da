#pragma once

#include "DataProcess/CSMSDataProcess.h"

#include <cstdint>
#include <string>

namespace Vexmira
{

// Connection parameters of one live stream.
struct tagRealStreamParam
{
    int iMode = 0; // 0 directly from the device, 1 through a stream-media server
    int iUserID = -1;
    std::string strAddress;
    uint16_t uPort = 0;
    int iChannel = -1;
    int iStreamType = 1; // 0 main stream, 1 sub stream
    int iLinkMode = 0;
    tagSMSData struSMS;
    std::string strUserName; // mode 1 only
    std::string strPassword; // mode 1 only
    bool bZeroChannel = false;
};

// Whether two records open the same stream, so that it is taken from the device only once. The
// password takes no part; unknown modes never match.
bool operator==(const tagRealStreamParam& left, const tagRealStreamParam& right);

// One open live stream of one device channel, shared by every user that asks for the same
// parameters. So far it only keeps its parameters; the registry owns it.
class CRealStream
{
public:
    explicit CRealStream(const tagRealStreamParam& param);
    CRealStream(const CRealStream&) = delete;
    CRealStream& operator=(const CRealStream&) = delete;
    ~CRealStream();

    const tagRealStreamParam& GetParam() const { return m_struParam; }

private:
    tagRealStreamParam m_struParam;
};

} // namespace Vexmira
