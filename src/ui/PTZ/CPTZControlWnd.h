#pragma once

#include "InfoMgr/CHandle.h"
#include "Public/CBaseDialog.h"

#include <quadrel/Quadrel.h>

#include <memory>

class QTimer;
class CPTZTarget;
class CTvwallPTZControl;
class CPushButton;

namespace Ui
{
class CPTZControlClass;
class CPTZAddPatrolPath;
} // namespace Ui

namespace Vexmira
{
class CBasePreview;
class CChannel;
class CStream;
} // namespace Vexmira

// The PTZ panel: steers the camera of the current live window (mode 0) or of the selected TV-wall
// window (mode 1) with the direction pad, lens buttons, speed, action buttons and the preset,
// pattern and patrol tabs. Action states live on the camera's channel and are kept in step across
// panels by CPTZMgr.
class CPTZControlWnd : public CBaseDialog
{
    Q_OBJECT

public:
    // Action kinds of RefreshActionState.
    enum
    {
        KIND_3D = 0,
        KIND_AUTO_SCAN = 1,
        KIND_LIGHT = 3,
        KIND_WIPER = 4,
        KIND_PRESET = 5
    };

    CPTZControlWnd(QWidget* pParent, int iMode);
    ~CPTZControlWnd() override;

    bool SetCurrentPreview(Vexmira::CBasePreview* pPreview);
    void SetWallTarget(CTvwallPTZControl* pWallTarget);
    void Set3DButtonVisible(bool bVisible);
    bool ExecuteCommand(int iCommand, int iStop, int iSpeed);
    // The move command of an arrow key; 0 for any other key.
    static int KeyCommand(int iKey);
    bool SelZoomIn(const QDR_POINT_FRAME& frame);
    void StopRunningActions(bool bAutoScan, bool bPattern, bool bPos3D);
    Vexmira::CHandle<Vexmira::CStream> GetStream() const;
    Vexmira::CHandle<Vexmira::CChannel> GetChannelHandle() const;
    void ClosePanel();
    // The camera settings page's panel goes without the patrol tab.
    void ShowCruiseTab(bool bShow);
    void SetControlsEnabled(bool bEnabled);
    bool IsControlsEnabled() const;
    void RefreshActionState(int iKind, int iNumber);
    bool GotoPreset(int iPreset);
    void UpdatePatternButtons();
    // The command of a press-and-hold button; -1 for others and for a disabled button.
    int ButtonCommand(QObject* pButton) const;

signals:
    void UpdateBtnsStateSig();
    void UpdateTableSig();
    void SetDefaultTableSig();
    void SignalPTZWndClosed();
    void SignalOpen3DPos();
    void ClosePresetDlg();

public slots:
    void OnUpdateBtnsState();
    void OnUpdateTable();
    void OnSetTablesDefault();
    void OnTabChanged(int iIndex);
    void ClickBtnOneKeyFocus();
    void ClickBtnResetPosition();
    void OnClickBtnPresetEdit();
    void OnClickBtnPresetRemove();
    void OnClickBtnPresetRun();
    void OnClickBtnPatternStart();
    void OnClickBtnPatternEnd();
    void OnClickBtnPatternRun();
    void OnStopRunPattern();
    void OnClickBtnPatrolRun();
    void OnClickBtnPatrolStop();
    void OnPatrolTableClicked(const QModelIndex& index);
    void OnDoubleClickedPatrol(const QModelIndex& index);
    void OnClickBtnPatrolEdit();
    void OnChangePatrolRoute(int iIndex);
    void OnAutoTurn();
    void OnClickBtn3D();
    void OnClickBtnLight();
    void OnClickBtnWiper();
    void OnUpdateLightIcon();
    void OnUpdateWiperIcon();
    void OnClickedCloseBtn();
    void OnDoubleClickedPreset(const QModelIndex& index);
    void OnSavePresetData(const QString& strName, const QPoint& ptPos);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    bool MoveCommand(int iCommand, int iStop, int iSpeed);
    bool ToggleAutoScan();
    bool ToggleLight();
    bool ToggleWiper();
    bool ToggleSwitch(int iCommand, int iKind, bool bOn, bool (CPTZTarget::*pSetter)(bool));
    void NotifyKind(int iKind);
    // A held direction or lens command whose release will not come is stopped.
    void StopHeldCommand();
    void SetActiveLook(QWidget* pButton, bool bActive);
    void ShowLensFailure(const QString& strText);
    void InitTables();
    void SetButtonToolTips();
    QString PresetDisplayName(int iPreset) const;
    void RefreshPresetTable();
    void RefreshPatrolTable();
    int CurrentRoute() const;
    void AddPatrolPoint(int iRow);
    void RemovePatrolPoint(int iRow);
    void ModifyPatrolPoint(int iRow);
    void OpenPatrolPoint(const QModelIndex& index);
    bool SetPatrolPointValues(int iRoute, int iPoint, int iPreset, int iTime, int iSpeed);
    void SetPatrolRow(int iRow, int iPreset, const QString& strName, const QString& strTime,
                      const QString& strSpeed);
    void AppendPatrolAddRow();
    void PreparePatrolPointForm(Ui::CPTZAddPatrolPath& form);
    void ReadPatrolPointForm(Ui::CPTZAddPatrolPath& form, int& iPreset, int& iTime, int& iSpeed,
                             QString& strName) const;

    std::unique_ptr<Ui::CPTZControlClass> m_pUi;
    QTimer* m_pLightTimer = nullptr;
    QTimer* m_pWiperTimer = nullptr;
    std::unique_ptr<CPTZTarget> m_pTarget;
    Vexmira::CBasePreview* m_pCurrentPreview = nullptr;
    int m_iHeldCommand = 0;
};
