#include "CRealStream.h"

#include <cstring>

namespace Vexmira
{

bool operator==(const tagRealStreamParam& left, const tagRealStreamParam& right)
{
    if (left.iMode != right.iMode || (left.iMode != 0 && left.iMode != 1))
        return false;
    const bool sameSource = left.iUserID == right.iUserID && left.iChannel == right.iChannel &&
                            left.strAddress == right.strAddress && left.uPort == right.uPort &&
                            left.iStreamType == right.iStreamType && left.iLinkMode == right.iLinkMode &&
                            left.bZeroChannel == right.bZeroChannel;
    if (!sameSource || left.iMode == 0)
        return sameSource;
    const tagSMSData& a = left.struSMS;
    const tagSMSData& b = right.struSMS;
    return a.LSH == b.LSH && std::strncmp(a.Name, b.Name, sizeof(a.Name)) == 0 &&
           std::strncmp(a.Address, b.Address, sizeof(a.Address)) == 0 && a.Port == b.Port &&
           a.Protocol == b.Protocol && left.strUserName == right.strUserName;
}

CRealStream::CRealStream(const tagRealStreamParam& param) : m_struParam(param) {}

CRealStream::~CRealStream() = default;

} // namespace Vexmira
