#pragma once

#include <QLineEdit>
#include <QModelIndex>

namespace Wallux
{

// The line editor of the library's tables: it reports the end of editing with the index it edits.
class CViewEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CViewEdit(QWidget* pParent = nullptr);
    void SetModelIndex(const QModelIndex& index) { m_index = index; }
    const QModelIndex& GetModelIndex() const { return m_index; }

signals:
    void SignalEditingFinished(QModelIndex index);

private slots:
    void OnEditingFinished();

private:
    QModelIndex m_index;
};

} // namespace Wallux
