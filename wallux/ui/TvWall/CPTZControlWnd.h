#pragma once

#include "Public/CBaseDialog.h"
#include "ui/TvWall/CPTZTarget.h"

#include <memory>

class QComboBox;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace Wallux
{

class CTvwallPTZControl;

// The wall page's PTZ panel: the direction pad, zoom, focus and iris, and the speed, sent to the camera
// on the selected wall window through its decoder. A command runs while its button is held. The pad's
// centre starts and stops automatic turning; the light and wiper switch while the window decodes, and
// their states are kept per wall window. Below them, the tabs of presets, patrols and the pattern.
class CPTZControlWnd : public CBaseDialog
{
    Q_OBJECT

public:
    // Mode 1 (the wall's panel) starts hidden.
    CPTZControlWnd(QWidget* pParent, int iMode);
    ~CPTZControlWnd() override;

    // Binds the panel to the target, which it then owns; null unbinds it. The held command, if any, is
    // stopped on the old target first.
    void SetCurrentPreview(CTvwallPTZControl* pTarget);
    CTvwallPTZControl* GetTarget() const { return m_target.GetTarget(); }
    const CPTZTarget& Target() const { return m_target; }
    // Redraws the light, wiper and automatic-turning buttons from the bound window's states.
    void UpdateStates();
    int GetSpeed() const;
    // The command of a press-and-hold button; 0 for any other object.
    int ButtonCommand(QObject* pButton) const;
    // The preset selected in the table, 1-based.
    int CurrentPreset() const;
    void SelectPreset(int iPreset);
    int CurrentRoute() const;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    QPushButton* AddButton(const QString& strName, const QString& strIcon, const QString& strTip,
                           int iCommand);
    QToolButton* AddToolButton(QWidget* pParent, const QString& strName, const QString& strIcon,
                               const QString& strTip);
    QWidget* CreateTabs();
    void RefreshTables();
    bool Ready() const;
    void OnPreset(int iCommand);
    void OnCruise(int iCommand);
    void OnTrack(int iCommand);
    void OnAutoTurn();
    void OnLight();
    void OnWiper();
    // Sends a command with the panel's speed; a success ends a stored automatic turning unless the
    // command starts one.
    bool SendControl(int iCommand, int iStop);
    void StopHeldCommand();

    CPTZTarget m_target;
    std::unique_ptr<CTvwallPTZControl> m_pOwned;
    QPushButton* m_pBtnLight = nullptr;
    QPushButton* m_pBtnWiper = nullptr;
    QPushButton* m_pBtnAutoTurn = nullptr;
    QSlider* m_pSliderSpeed = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    QTableWidget* m_pTablePreset = nullptr;
    QComboBox* m_pComboPatrol = nullptr;
    int m_iHeldCommand = 0;
};

} // namespace Wallux
