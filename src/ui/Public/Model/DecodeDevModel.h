#pragma once

#include "InfoMgr/CHandle.h"

#include <QStandardItemModel>

#include <map>
#include <memory>
#include <vector>

namespace Vexmira
{
class CDecoder;
class CObserverBridge;
} // namespace Vexmira

// The decoders of the main program in three columns (name, address, serial), followed through the
// Qt bridge: their rows change on the GUI thread only.
class DecodeDevModel : public QStandardItemModel
{
    Q_OBJECT

public:
    using DecoderHandle = Vexmira::CHandle<Vexmira::CDecoder>;

    explicit DecodeDevModel(QObject* pParent = nullptr);
    ~DecodeDevModel() override;

    // False for an empty handle or one already listed.
    bool AddDecoder(const DecoderHandle& hDecoder);
    // False out of range and when the operator may not delete decoders; then nothing changes.
    bool RemoveDecoder(int iRow);
    bool RefreshDecoder(const DecoderHandle& hDecoder);
    DecoderHandle GetDecoder(int iRow) const;
    DecoderHandle GetDecoderByIndex(const QModelIndex& index) const;

private:
    void AppendRowFor(const DecoderHandle& hDecoder, int iRow);
    void Observe(const DecoderHandle& hDecoder);
    void OnDecoderEvent(const DecoderHandle& hDecoder, int iEvent);
    int FindDecoder(const DecoderHandle& hDecoder) const;
    void FlipState(int iRow);

    std::vector<DecoderHandle> m_vecDecoders;
    std::map<DecoderHandle, std::unique_ptr<Vexmira::CObserverBridge>> m_mapBridges;
};
