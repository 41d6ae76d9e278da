#pragma once

#include "CTimeSlider.h"

class CTagSeries;
class QAction;

// The time slider with tags: an icon per tag on the groove; a left click on an icon asks to play from
// the tag, a right click offers to rename or delete it. Tags are not stored here: edits go out as
// signals and the host hands the new tags back.
class CTagTimeSlider : public CTimeSlider
{
    Q_OBJECT

public:
    explicit CTagTimeSlider(QWidget* pParent = nullptr);

    void Reset() override;
    void SetTags(const QList<CDateTimePair>& tags);
    CTagSeries* TagSeries() const { return m_pTagSeries; }
    int SelectedTag() const { return m_iSelectedTag; }
    QAction* EditAction() const { return m_pEditAction; }
    QAction* DeleteAction() const { return m_pDeleteAction; }

signals:
    void SignalDelTag(time_t t);
    void SignalSetTagLable(const QString& strName, time_t t);
    void SignalBeginEditTag();
    void SignalEndEditTag();

public slots:
    void OnSlotSaveTag(const QString& strName);
    void RightMouseResponse(const QPoint& pt);
    void OnSlotEdit();
    void OnSlotDel();

protected:
    void CreateExtraSeries() override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    time_t SelectedTime() const { return m_window.RangeStart() + m_iSelectedTag; }

    CTagSeries* m_pTagSeries = nullptr;
    QAction* m_pEditAction;
    QAction* m_pDeleteAction;
    int m_iSelectedTag = -1;
};
