#pragma once

#include "CDateTimePair.h"
#include "CTimeLineBase.h"

#include <QIcon>
#include <QMap>

class CBackGroundSeries;
class CImageSeries;
class CMultiChartView;
class CTimeRectSeries;
class CTimeSliderFilterPopup;

// The playback page's time line: up to sixteen rows of recordings on one time axis, each row with its
// label and a menu icon that opens its record-type filter. A click into a row's bars reports the row
// and the time; the slider plays nothing itself.
class CMultiTimeSlider : public CTimeLineBase
{
    Q_OBJECT

public:
    static constexpr int RecordRows = 16;

    explicit CMultiTimeSlider(QWidget* pParent = nullptr);

    using CTimeLineBase::MouseClick;

    virtual void Reset();
    void SetRowCount(int iRows);
    void AddRowLabel(const QString& strLabel);
    void AddFilterItem(int iRow, const QIcon& icon, const QString& strText, int iType);
    void ClearFilterItems(int iRow);
    void ClearAllFilterItems();
    void SetRowSegments(const QList<CDateTimePair>& items, int iRow);
    void SetAllRowSegments(const QMap<int, QList<CDateTimePair>>& rows);
    void RemoveRowType(int iType, int iRow);
    void ClearRow(int iRow);
    void ClearAllRows();
    void SetCurrentDateTime(const QDateTime& t) override;

    CMultiChartView* View() const { return m_pView; }
    CTimeRectSeries* Row(int iRow) const;
    CBackGroundSeries* Grid() const { return m_pGrid; }
    CTimeSliderFilterPopup* Popup(int iRow) const { return m_popups.value(iRow, nullptr); }
    int PopupCount() const { return static_cast<int>(m_popups.size()); }
    CImageSeries* MenuIcons() const { return m_pMenuIcons; }

signals:
    void MouseClick(int iRow, time_t t);

public slots:
    void OnTriggered(int iRow, const QList<int>& types);

protected:
    // Kept for lines that add series of their own; this one adds none.
    virtual void CreateExtraSeries() {}
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    void AddRowItems(const QList<CDateTimePair>& items, int iRow);
    void ShowPopup(CTimeSliderFilterPopup* pPopup, const QPoint& ptGlobal);

    CMultiChartView* m_pView;
    QList<CTimeRectSeries*> m_rows;
    CBackGroundSeries* m_pGrid;
    CImageSeries* m_pMenuIcons;
    QList<CTimeSliderFilterPopup*> m_popups;
};
