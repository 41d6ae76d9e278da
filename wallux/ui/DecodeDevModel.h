#pragma once

#include "ui/WallTreeSupport.h"

#include <QStandardItemModel>

#include <map>
#include <memory>
#include <vector>

namespace Wallux
{

// The decoder management list: one row per decoder outside a matrix (nickname, address, serial number).
// It follows every decoder it lists; their notifications, from whatever thread, reach the rows on the
// GUI thread.
class DecodeDevModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum : int
    {
        // On column 0: flips whenever the decoder logs in or out.
        LOGIN_FLIP_ROLE = Qt::UserRole,
        LSH_ROLE = Qt::UserRole + 1,
        SCREEN_SERVER_ROLE = Qt::UserRole + 2,
        // On column 1: IPv4 addresses by their number, host names after them.
        ADDRESS_SORT_ROLE = 234,
    };

    explicit DecodeDevModel(QObject* pParent = nullptr);
    ~DecodeDevModel() override;

    bool AddDecoder(const HDecoder& hDecoder);
    bool UpdateDecoder(const HDecoder& hDecoder);
    HDecoder GetDecoder(int iRow) const;
    HDecoder GetDecoderByIndex(const QModelIndex& index) const;
    // Deletes the row's decoder from the library (row included) and then the row; false, nothing
    // changed, when the library refuses.
    bool DeleteDecoder(int iRow, const QModelIndex& parent);

    // The sort key of an address: IPv4 by its 32-bit number, then anything else by its text.
    static QString AddressSortKey(const QString& strAddress);

    // A decoder's event as the model handles it on the GUI thread (1 login, 3 logout, 6 deleted, 8 changed).
    void OnDecoderEvent(const HDecoder& hDecoder, int iEvent);

private:
    void AppendRow(const HDecoder& hDecoder, bool bServerAddress);
    void SetAddress(int iRow, const QString& strAddress);
    int RowOf(const HDecoder& hDecoder) const;
    void Follow(const HDecoder& hDecoder);
    void Unfollow(const HDecoder& hDecoder);
    void FlipLoginRole(int iRow);

    std::vector<HDecoder> m_vecDecoders;
    std::map<HDecoder, std::unique_ptr<Vexmira::CObserverBridge>> m_mapBridges;
};

} // namespace Wallux
