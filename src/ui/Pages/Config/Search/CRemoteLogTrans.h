#pragma once

#include <QString>

namespace Vexmira
{

// The texts of a device-log entry's time, major type and minor type, translated in the context
// "QObject"; a code the tables lack gives an empty text.
class CRemoteLogTrans
{
public:
    virtual ~CRemoteLogTrans() = default;

    QString GetTimeText(int iYear, int iMonth, int iDay, int iHour, int iMinute, int iSecond) const;
    QString GetMajorTypeText(int iMajor) const;
    QString GetMinorTypeText(int iMajor, int iMinor) const;

    QString GetAlarmText(int iMinor) const;
    QString GetExceptionText(int iMinor) const;
    QString GetOperationText(int iMinor) const;
    QString GetInformationText(int iMinor) const;
};

} // namespace Vexmira
