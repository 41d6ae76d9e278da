/*
 * Lists the decoders by handing each handle to the base list model. The constructor fills the list
 * from the decoder manager; later calls add, refresh or remove one decoder. Removal is the call
 * that reaches beyond the list: it drops the decoder's alarm guard and then has the manager delete
 * the decoder itself.
 */
#include "DecodeDevModel.h"

#include "Alarm/Core/CAlarmMgr.h"
#include "InfoMgr/DecoderMgr/CDecoderMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CSingleton.h"

#include <vector>

using Vexmira::CSingleton;

namespace
{
// Decoders are reached by address (0), host name (1) or an address server (2).
constexpr int kMaxNamedDecoderLoginType = 2;
} // namespace

DecodeDevModel::DecodeDevModel(QObject* pParent)
    : CHandleListModel(pParent, {tr("Nick Name"), tr("IP"), tr("Serial")}, kMaxNamedDecoderLoginType)
{
    std::vector<DecoderHandle> vecDecoders;
    CSingleton<Vexmira::CDecoderMgr>::GetInstance()->GetAllDecoders(vecDecoders);
    for (const DecoderHandle& hDecoder : vecDecoders)
        AppendHandle(hDecoder, false);
}

bool DecodeDevModel::AddDecoder(const DecoderHandle& hDecoder)
{
    return AppendHandle(hDecoder, true);
}

bool DecodeDevModel::RemoveDecoder(int iRow)
{
    if (!IsRow(iRow))
        return false;
    if (!CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(Vexmira::RIGHT_DECODER_MANAGEMENT, -1))
        return false;
    // The handle is copied out first, since the row number no longer names this decoder once the
    // row is taken.
    const DecoderHandle hDecoder = GetHandle(iRow);
    const bool bRemoved = TakeRow(iRow);
    CSingleton<Vexmira::CAlarmMgr>::GetInstance()->RemoveDecoderGuard(hDecoder);
    CSingleton<Vexmira::CDecoderMgr>::GetInstance()->DeleteDecoder(hDecoder);
    return bRemoved;
}

bool DecodeDevModel::RefreshDecoder(const DecoderHandle& hDecoder)
{
    return RewriteRow(hDecoder);
}

DecodeDevModel::DecoderHandle DecodeDevModel::GetDecoder(int iRow) const
{
    return GetHandle(iRow);
}

DecodeDevModel::DecoderHandle DecodeDevModel::GetDecoderByIndex(const QModelIndex& idx) const
{
    return GetHandle(idx);
}

#include "moc_DecodeDevModel.cpp"
