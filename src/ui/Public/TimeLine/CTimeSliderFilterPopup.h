#pragma once

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QPair>

class QCheckBox;
class QFormLayout;

// The record types one row of the multi-row time line shows: a box per type and an "All" box; OK
// reports the ticked types, Cancel or a press outside brings back the last accepted choice.
class CTimeSliderFilterPopup : public QFrame
{
    Q_OBJECT

public:
    explicit CTimeSliderFilterPopup(QWidget* pParent = nullptr);

    void AddFilter(const QIcon& icon, const QString& strText, int iType);
    void ClearFilters();
    bool HasNoFilters() const { return m_typeBoxes.isEmpty(); }
    QCheckBox* AllBox() const { return m_pAllBox; }
    QCheckBox* TypeBox(int iType) const;
    const QList<int>& AcceptedTypes() const { return m_acceptedTypes; }
    QPushButton* OkButton() const { return m_pOkBtn; }
    QPushButton* CancelButton() const { return m_pCancelBtn; }

signals:
    void SignalFilter(const QList<int>& types);

public slots:
    void OnClickOkBtn();
    void OnClickCancelBtn();
    void OnStateChanged(int iState);
    void OnFilterStateChanged();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    QFormLayout* m_pFormLayout;
    QCheckBox* m_pAllBox;
    QPushButton* m_pOkBtn;
    QPushButton* m_pCancelBtn;
    // In the order the types were added.
    QList<QPair<QCheckBox*, int>> m_typeBoxes;
    QList<int> m_acceptedTypes;
};
