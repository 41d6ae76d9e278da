/*
 * Passes wall operation entries to the callback held by CLogCallBack; the short overload uses
 * device -1.
 */
#include "ui/TvWall/WallOperationLog.h"

#include "Public/CSingleton.h"
#include "module/CallBack/CLogCallBack.h"

#include <QString>

#include <ctime>

namespace Wallux
{

void WriteWallOperationLog(int iCode, const QString& strText)
{
    WriteWallOperationLog(iCode, strText, -1);
}

void WriteWallOperationLog(int iCode, const QString& strText, int iDeviceLSH)
{
    const AddOperationLogCallBack pAdd =
        Vexmira::CSingleton<CLogCallBack>::GetInstance()->GetAddOperationLogCallBack();
    // Without a callback the entry is dropped.
    if (pAdd == nullptr)
        return;
    const auto u64Now = static_cast<uint64_t>(std::time(nullptr));
    const QByteArray text = strText.toUtf8();
    // The time goes as low word, then high word; the named array keeps the text alive during the
    // call.
    pAdd(iDeviceLSH, -1, -1, static_cast<uint32_t>(u64Now), static_cast<uint32_t>(u64Now >> 32), iCode,
         text.constData(), -1, false, -1, false, -1);
}

} // namespace Wallux
