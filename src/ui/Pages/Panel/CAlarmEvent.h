#pragma once

#include "Frame/CBaseFrame.h"

class QLabel;
class QPushButton;
class QTableView;

// The alarm and event panel: docked along the bottom of the main window as a 30-pixel strip that
// raises itself to show the event list, or shown as a page in a tab.
class CAlarmEvent : public CBaseFrame
{
    Q_OBJECT

public:
    static constexpr int DOCKED_HEIGHT = 30;
    static constexpr int RAISED_HEIGHT = 215;

    explicit CAlarmEvent(QWidget* pParent = nullptr);

    int GetPageType() override;
    bool IsRaised() const { return m_bRaised; }
    // Back to the collapsed strip at the bottom of the main window.
    void Dock();

    QPushButton* RaiseButton() const { return m_pRaiseBtn; }
    QPushButton* MaxButton() const { return m_pMaxBtn; }
    QTableView* EventView() const { return m_pEventView; }

signals:
    void Raise(bool bRaised);
    void ShowMaxSize();
    void ShowAlarmToTab(int iPageType);

public slots:
    // The panel goes into a tab: its list fills the page, the docking buttons go.
    void OnMaxsizeState();

private:
    void OnRaiseClicked();
    void OnMaxClicked();
    void SetRaised(bool bRaised);
    void AttachModel();

    QLabel* m_pTitleLabel;
    QPushButton* m_pRaiseBtn;
    QPushButton* m_pMaxBtn;
    QTableView* m_pEventView;
    bool m_bRaised = false;
};
