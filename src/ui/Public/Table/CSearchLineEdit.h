#pragma once

#include <QWidget>

#include <memory>

class QAbstractItemView;
class QModelIndex;

namespace Ui
{
class CSearchLineEditUi;
}

// A filter field with its clear button and a search button beside it.
class CSearchLineEdit : public QWidget
{
    Q_OBJECT

public:
    explicit CSearchLineEdit(QWidget* pParent = nullptr);
    ~CSearchLineEdit() override;

    void SetPlaceholderText(const QString& strText);
    QString Text() const;
    void SetFocus();
    bool HasFocus() const;
    void SetToolTip(const QString& strText);
    void SetMaxLength(int iMaxLength, QObject* pParent);

signals:
    void SignalFilterChanged(const QString& strText);
    void SignalSearch();

protected:
    std::unique_ptr<Ui::CSearchLineEditUi> m_pUi;
};

// A search box that steers an item view: typing selects the first item whose text holds the typed
// keywords (blank-separated), the search button steps to the next one, wrapping at the end.
class CLocationViewWidget : public CSearchLineEdit
{
    Q_OBJECT

public:
    explicit CLocationViewWidget(QWidget* pParent = nullptr);

    void SetTargetView(QAbstractItemView* pView);

signals:
    void SignalSearchFinished(const QModelIndex& index);

public slots:
    void OnFilterChanged(const QString& strText);
    void OnSearchNext();

private:
    QAbstractItemView* m_pView = nullptr;
};
