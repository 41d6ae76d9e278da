#pragma once

#include "Public/CBackgroundJob.h"
#include "Public/CBaseDialog.h"
#include "ui/TvWall/CPTZTarget.h"

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace Wallux
{

class CTvwallPTZControl;
struct tagWndJob;

// The wall page's PTZ panel: the direction pad, zoom, focus and iris, and the speed, sent to the camera
// on the selected wall window through its decoder. A command runs while its button is held. The pad's
// centre starts and stops automatic turning; the light and wiper switch while the window decodes, and
// their states are kept per wall window. Below them, the tabs of presets, patrols and the pattern.
// Commands go to the decoder on a worker queue of their decoder, in the order given, so a release
// follows its press and the panel never waits; an answer after the panel has gone lands nowhere.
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
    // The panel's commands whose answers have not come yet.
    int PendingCommands() const;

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
    // command starts one, then fnTaken runs.
    void SendControl(int iCommand, int iStop, std::function<void()> fnTaken = {});
    // Queues the call for the bound window's decoder; fnAnswer gets whether it went through, unless the
    // panel was bound to another window meanwhile.
    void Send(std::function<bool(tagWndJob&)> fnCall, std::function<void(bool)> fnAnswer);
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
    std::vector<CBackgroundJob> m_vecCommands;
};

} // namespace Wallux
