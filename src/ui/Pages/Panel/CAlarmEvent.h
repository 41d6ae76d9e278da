#pragma once

#include "Frame/CBaseFrame.h"

#include <QModelIndex>
#include <QRegularExpression>

#include <memory>

class CAlarmModel;
class CAlarmNotationCache;
class CTableView;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTimer;

namespace Ui
{
class CAlarmEventClass;
} // namespace Ui

// The alarm and event panel: a 30-pixel strip along the bottom of the main window that opens its list
// upwards (215 pixels), or a page in a tab. It shows the alarm list (its own alarm table) or the event
// list (the shared event model), switches the alarm sound and automatic preview, filters the alarm
// classes, and acts on an alarm row: preview, mail, VCA picture and a notation that becomes the
// comment of the alarm's log rows.
class CAlarmEvent : public CBaseFrame
{
    Q_OBJECT

public:
    static constexpr int DOCKED_HEIGHT = 30;
    static constexpr int RAISED_HEIGHT = 215;

    explicit CAlarmEvent(QWidget* pParent = nullptr);
    ~CAlarmEvent() override;

    int GetPageType() override;
    // Whatever opened the tab, the panel fills it as in page mode.
    void OnPageOpen() override;
    // After another user signed in: the preview window closes.
    void OnUserSwitch() override;
    void OnUserLogin();

    bool IsContentShown() const { return m_bContentShown; }
    bool IsRaised() const { return IsContentShown(); }
    bool IsAlarmListShown() const { return m_bAlarmListShown; }
    bool IsPageMode() const { return m_iPageMode != 0; }
    bool IsAutoHide() const { return m_bAutoHide; }
    // Back to the collapsed strip at the bottom of the main window, from a tab.
    void Dock() { OnCloseTab(); }

    CAlarmModel* GetAlarmModel() const { return m_pAlarmModel; }
    QSortFilterProxyModel* GetAlarmProxy() const { return m_pAlarmProxy; }
    CTableView* GetView() const;
    QPushButton* RaiseButton() const;
    QPushButton* MaxButton() const;

signals:
    void Raise(bool bRaised);
    void ShowMaxSize();
    void ShowAlarmToTab(int iPageType);

public slots:
    void OnCloseTab();
    // The panel fills a tab: list and filters shown at any height, the docking buttons gone.
    void OnMaxsizeState();

    void OnAlarmbtnClicked();
    void OnEventBtnClicked();
    void OnClear();
    void OnVoiceBtnClicked();
    void OnAutoPreviewBtnClicked();
    void OnLock();
    void on_btnMaxsize_clicked();
    void on_btnShowHideContent_clicked();
    void OnStateChanged(int iState);
    void OnClickAction(const QModelIndex& index);
    void OnEditingFinished(const QModelIndex& index);
    void OnSortTable(int iColumn);
    void RightMouseResponse(const QPoint& pt);
    void OnSelectionChanged();
    void OnAlarmRowInserted(const QModelIndex& parent, int iFirst, int iLast);
    void OnEventRowInserted(const QModelIndex& parent, int iFirst, int iLast);
    void OnAutoPreview();
    void OnAutoHide();

protected:
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    void InitTable();
    void SwitchList(bool bAlarm);
    void ShowContent();
    void HideContent();
    void SetInformation(const QString& strText);
    // The bar's line: while nothing is armed, that no alarm can come and how to arm, over any other.
    void ShowInformation();
    void OnArmingPoll();
    void SetLockLook(bool bAutoHide);
    void SendRowEmail(const QModelIndex& index);
    void ShowRowPicture(const QModelIndex& index);
    // Decodes the alarm's camera on the wall's alarm window, with the TV-wall right.
    void ShowRowOnTvWall(const QModelIndex& source);

    // The alarm preview window among the panel's children: at most one.
    QWidget* FindPreview() const;
    void OpenPreview(int iAlarmNumber, bool bRetarget);
    void ClosePreview();

    std::unique_ptr<Ui::CAlarmEventClass> m_pUi;
    bool m_bContentShown = false;
    bool m_bAlarmListShown = true;
    int m_iPageMode = 0;
    CAlarmModel* m_pAlarmModel = nullptr;
    QStandardItemModel* m_pEventModel = nullptr;
    QSortFilterProxyModel* m_pAlarmProxy = nullptr;
    QSortFilterProxyModel* m_pEventProxy = nullptr;
    QRegularExpression m_filterExpression;
    QString m_strLastAlarmText;
    QString m_strLastEventText;
    bool m_bAutoHide = false;
    QTimer* m_pAutoHideTimer = nullptr;
    // Arming has no notice of its own (the arming dialog, a new device, a login): it is looked at each
    // second.
    QTimer* m_pArmingTimer = nullptr;
    bool m_bNothingArmed = false;
    QString m_strInformation;
    std::unique_ptr<CAlarmNotationCache> m_pNotations;
    // The sorting put aside for a block of alarm rows; -1 outside a block.
    int m_iBlockSortColumn = -1;
    Qt::SortOrder m_blockSortOrder = Qt::DescendingOrder;
};
