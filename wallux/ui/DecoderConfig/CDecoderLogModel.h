#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <deque>

class CTreeViewItem;

namespace Wallux
{

// The rows of the decoder's log search, by value: a batch is appended in one insertion whatever the rows
// before it, so that the table's cost per batch stays the same from the first to the last of a long log.
class CDecoderLogModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int COLUMNS = 9;
    // The description's column shows its text as the tool tip too.
    static constexpr int DESCRIPTION = 8;

    explicit CDecoderLogModel(const QStringList& lstHeaders, QObject* pParent = nullptr);

    // Takes the texts of the search thread's rows and frees them.
    void AppendItems(const QList<CTreeViewItem*>& lstItems);
    void Clear();
    QString Text(int iRow, int iColumn) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int iRole) const override;
    QVariant headerData(int iSection, Qt::Orientation orientation, int iRole) const override;

private:
    QStringList m_lstHeaders;
    // Grows without moving what it holds: a long log never copies its rows at once.
    std::deque<std::array<QString, COLUMNS>> m_deqRows;
};

} // namespace Wallux
