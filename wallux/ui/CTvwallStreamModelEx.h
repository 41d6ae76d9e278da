#pragma once

#include "ui/WallTreeSupport.h"

#include "module/MatrixMgr/CMatrixMgr.h"
#include "module/ScreenMgr/IMatrixScreenTree.h"

#include <wallux/WalluxApi.h>

#include <QStandardItemModel>

#include <map>
#include <memory>
#include <vector>

namespace Vexmira
{
class CObserverBridge;
}

namespace Wallux
{

// What a top-level row of the camera and matrix tree stands for: kind 1 a camera group, 2 a matrix,
// 3 a decoder.
struct tagTreeRowData
{
    int Kind = 0;
    int GroupLSH = -1;
    CHandle<CMatrixDev> Matrix;
    HDecoder Decoder;
};

// A camera row (kind 5): the host's camera, its channel and whether it is online (role 132). It follows the
// host's camera object through the library's bridge; the rows change on the GUI thread only.
class CItemStream : public QStandardItem
{
public:
    CItemStream(int iStreamLSH, int iChannelLSH);
    ~CItemStream() override;
    int GetStreamLSH() const { return m_iStreamLSH; }
    int GetChannelLSH() const { return m_iChannelLSH; }
    void SetBridge(std::unique_ptr<Vexmira::CObserverBridge> pBridge);

private:
    int m_iStreamLSH;
    int m_iChannelLSH;
    std::unique_ptr<Vexmira::CObserverBridge> m_pBridge;
};

// The camera and matrix tree of the TV-wall page: the host's camera groups with their cameras, then the
// matrices with the big screens the wall does not show. One column; every item carries its kind in
// KIND_ROLE. Matrices and host cameras notify on their own threads; the tree changes on the GUI thread.
class CTvwallStreamModelEx : public QStandardItemModel, public IMatrixScreenTree
{
    Q_OBJECT

public:
    enum : int
    {
        KIND_ROLE = Qt::UserRole + 1,
        KIND_GROUP = 1,
        KIND_MATRIX = 2,
        KIND_DECODER = 3,
        KIND_STREAM = 5,
        KIND_MATRIX_SIGNAL = 6,
        KIND_MATRIX_BIG_SCREEN = 8,
        KIND_DECODER_BIG_SCREEN = 9,
        NUMBER_ROLE = Qt::UserRole + 2,
        ONLINE_ROLE = Qt::UserRole + 100,
    };

    explicit CTvwallStreamModelEx(QObject* pParent = nullptr);
    ~CTvwallStreamModelEx() override;

    // Builds the rows: the host's groups (cameras offline until the host says otherwise), then the
    // matrices of the matrix manager.
    void Fill();

    // Appends the matrix's row, named after the matrix; false for an empty handle or one listed already.
    bool AddMatrixItem(const CHandle<CMatrixDev>& hMatrix);
    // The matrix's top-level row; -1 when it has none or the handle is empty.
    int FindMatrixRow(const CHandle<CMatrixDev>& hMatrix) const;
    int FindMatrixGroupRow(int iMatrixKey) const;
    int FindGroupRow(int iGroupLSH) const;
    // The group key of a top-level camera-group row; -1 for any other index.
    int GetGroupLsh(const QModelIndex& index) const;
    // The matrix of a top-level matrix row; empty for any other index.
    CHandle<CMatrixDev> GetMatrix(const QModelIndex& index) const;
    // A big-screen row as the last child of a matrix row; null when the row is no matrix row.
    QStandardItem* AddMatrixBigScreenItem(int iScreenNo, int iMatrixRow, const char* pText);
    // Removes the matrix's first big-screen child of that number; true.
    bool RemoveMatrixBigScreen(const CHandle<CMatrixDev>& hMatrix, int iScreenNo);
    bool RemoveMatrixChildren(const CHandle<CMatrixDev>& hMatrix);

    bool ListMatrixBigScreen(int iMatrixKey, int iScreenNo, const std::string& strText) override;

    // The host's changes: a row of kind 1 (group LSH) or 2 (matrix); false for kind 0 or nothing made.
    bool AddItem(const tagTreeRowData& row);
    void RemoveItem(const tagTreeRowData& row);
    void ModifyItem(const tagTreeRowData& row);
    // The group's camera at that position in the host's group, online; false when it cannot be added.
    bool AddStream(int iGroupLSH, int iIndex);
    bool UpdateStreamText(int iGroupLSH, int iIndex);
    void RemoveStream(int iGroupLSH, int iStreamLSH);
    int GetTopRowCount() const { return static_cast<int>(m_vecRows.size()); }
    // The row's text of a stream: its name, else its channel's name or number.
    static QString StreamText(const tagStreamData& stream);

    bool GetItemKind(const QModelIndex& index, int& iKind) const;
    bool GetStreamData(int iStreamLSH, tagStreamData& stream) const;
    bool ResetPlayingIcons();
    void FindStreamsByChannel(int iChannelLSH, std::vector<int>& vecGroups, std::vector<int>& vecRows) const;
    bool MarkPlayingStreams(const std::vector<int>& vecGroups, const std::vector<int>& vecRows,
                            QModelIndex& first);

    // A host camera's event as the tree handles it (1 online, 2 offline).
    void OnStreamEvent(int iStreamLSH, int iEvent);
    // A matrix's event (1 login, 2 logout, 3 removed, 5 changed).
    void OnMatrixEvent(const CHandle<CMatrixDev>& hMatrix, int iKey, int iEvent);

public slots:
    void SetStreamOnline(int iGroupLSH, int iRow, bool bOnline);

signals:
    void RefreshMatrixSiganl(int iMatrixKey, int iUnused);

private slots:
    void OnRefreshMatrixSlot(int iMatrixKey, int iUnused);

private:
    QStandardItem* AddGroupItem(int iGroupLSH, int iRow);
    QStandardItem* AddStreamItem(int iStreamLSH, int iChannelLSH, int iRow, const QModelIndex& groupIndex,
                                 bool bOnline);
    int FindStreamRow(int iGroupLSH, int iStreamLSH) const;
    static void ShowOnline(QStandardItem* pItem, bool bOnline);

    std::vector<tagTreeRowData> m_vecRows; // by top-level row
    std::map<CHandle<CMatrixDev>, std::unique_ptr<Vexmira::CObserverBridge>> m_mapBridges;
};

} // namespace Wallux
