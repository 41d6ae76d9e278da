#pragma once

#include "ui/WallTreeSupport.h"

#include "Public/CBackgroundJob.h"

#include "module/DecoderMgr/CDecOutput.h"

#include <QStandardItemModel>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Vexmira
{
class CObserverBridge;
}

namespace Wallux
{

// A decoder row of the decoder tree (kind 5).
class CDecoderItem : public QStandardItem
{
public:
    explicit CDecoderItem(const HDecoder& hDecoder);
    HDecoder GetDecoder() const { return m_hDecoder; }

private:
    HDecoder m_hDecoder;
};

// An output row (kind: its output type 0 to 4); its icon and drag follow the output's online events,
// which reach it on the GUI thread.
class CDecoderOutputItem : public QStandardItem
{
public:
    explicit CDecoderOutputItem(const CHandle<CDecOutput>& hOutput);
    ~CDecoderOutputItem() override;
    CHandle<CDecOutput> GetOutput() const { return m_hOutput; }
    // Output events: 1 online, 2 offline.
    void OnOutputEvent(int iEvent);
    void SetBridge(std::unique_ptr<Vexmira::CObserverBridge> pBridge);

private:
    CHandle<CDecOutput> m_hOutput;
    std::unique_ptr<Vexmira::CObserverBridge> m_pBridge;
};

// The decoder tree: one row per decoder of the decoder manager, its outputs below it. It follows every
// decoder it shows; the decoders' notifications, from whatever thread, change the rows on the GUI thread.
class TvwallGroupModelEx : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit TvwallGroupModelEx(QObject* pParent = nullptr);
    ~TvwallGroupModelEx() override;

    // 0 when added; non-zero for an empty handle or a decoder already listed.
    virtual int AddDecoder(const HDecoder& hDecoder);
    int RefreshDecoderOutputs(const HDecoder& hDecoder);
    bool RemoveDecoderOutputs(const HDecoder& hDecoder);
    void RemoveDecoder(const HDecoder& hDecoder);
    int FindOutputRow(int iDecoderRow, const CHandle<CDecOutput>& hOutput) const;
    bool GetItemKind(const QModelIndex& index, int& iKind) const;
    bool GetItemType(const QModelIndex& index, int* pKind) const
    {
        return pKind && GetItemKind(index, *pKind);
    }
    bool GetItemText(const QModelIndex& index, QString& strText) const;
    void SetItemText(const QModelIndex& index, const QString& strText);
    bool FindDecoderItem(const HDecoder& hDecoder) const { return !hDecoder.IsEmpty(); }
    void GetOutputRowsOfType(int iDecoderRow, std::vector<int>& vecRows, int iType) const;
    int FindDecoderRow(const HDecoder& hDecoder) const;
    // The decoder at a position of the model's list and its output at a position of its output list;
    // empty handles outside them.
    HDecoder GetDecoder(int iRow) const;
    CHandle<CDecOutput> GetDecoderOutput(int iDecoderRow, int iOutputRow) const;

    // A decoder's event as the model handles it on the GUI thread (1 login, 3 logout, 6 deleted, 8 changed).
    void OnDecoderEvent(const HDecoder& hDecoder, int iEvent);
    // True while a decoder's video-wall layout is read for its big screens.
    bool IsReadingLayouts() const;

signals:
    void RefreshDecoderSiganl(const Wallux::HDecoder& hDecoder, int iUnused);
    void ModifyDecoderSiganl(const Wallux::HDecoder& hDecoder);
    void DeleteDecoderSiganl(const Wallux::HDecoder& hDecoder);

private slots:
    void OnRefreshDecoderSlot(const Wallux::HDecoder& hDecoder, int iUnused);
    void OnModifyDecoderSlot(const Wallux::HDecoder& hDecoder);
    void OnDeletDecoderSlot(const Wallux::HDecoder& hDecoder);

private:
    CDecoderItem* AddDecoderItem(const HDecoder& hDecoder, int iRow);
    CDecoderOutputItem* AddOutputItem(const CHandle<CDecOutput>& hOutput, int iRow,
                                      const QModelIndex& decoderIndex);
    void AddOutputs(const HDecoder& hDecoder, int iRow);
    void Follow(const HDecoder& hDecoder);
    // A logged-in decoder's big screens, its layout read on a worker; a refresh while one is read is
    // read again once the first is drawn.
    void RestoreScreens(const HDecoder& hDecoder, int iLsh);

    std::vector<HDecoder> m_vecDecoders;
    std::map<HDecoder, std::unique_ptr<Vexmira::CObserverBridge>> m_mapBridges;
    std::map<int, CBackgroundJob> m_mapScreenReads;
    std::set<int> m_setRereads;
};

} // namespace Wallux
