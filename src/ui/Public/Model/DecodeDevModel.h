#pragma once

#include "CHandleListModel.h"
#include "InfoMgr/DecoderMgr/CDecoder.h"

// The decoders of the main program in three columns (name, address, serial), followed through the
// Qt bridge: their rows change on the GUI thread only.
class DecodeDevModel : public CHandleListModel<Vexmira::CDecoder>
{
    Q_OBJECT

public:
    using DecoderHandle = Vexmira::CHandle<Vexmira::CDecoder>;

    explicit DecodeDevModel(QObject* pParent = nullptr);

    // False for an empty handle or one already listed.
    bool AddDecoder(const DecoderHandle& hDecoder);
    // False out of range and when the operator may not delete decoders; then nothing changes.
    bool RemoveDecoder(int iRow);
    bool RefreshDecoder(const DecoderHandle& hDecoder);
    DecoderHandle GetDecoder(int iRow) const;
    DecoderHandle GetDecoderByIndex(const QModelIndex& index) const;
};
