#pragma once

#include "Public/CBackgroundJob.h"
#include "Public/CBaseDialog.h"
#include "module/DecoderMgr/CDecoder.h"
#include "module/MonitorInfo/MONITORINFO_ID.h"
#include "ui/WallTreeSupport.h"

#include <QModelIndex>

#include <memory>

namespace Ui
{
class CScreenCfgDlg;
}

class QAction;
class QMenu;

namespace Wallux
{

class TvwallScene;
struct tagBindJob;
class TvwallGroupModelEx;

// The wall editor: the decoder tree beside one background's monitors. An output dragged onto a cell is
// bound to it under the splicing rules, a cell dragged onto a cell exchanges their outputs, and outputs
// are renamed and reconfigured from the tree. Every change is applied as it is made; the dialog has
// nothing to commit and is closed with its title-bar button.
class CScreenCfgDlg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CScreenCfgDlg(QWidget* pParent);
    ~CScreenCfgDlg() override;

    bool InitScreen(int iBackGroundLsh, int iRows, int iColumns);
    void ReleaseScreen();

    void ModifyDecoderOutputInfo(const QModelIndex& index);
    // A matrix board's decoding resolution; a changed one gives up the cells bound to the board.
    void ModifyDecoderResolutionInfo(const QModelIndex& index);
    // After the decoding resolution of the decoder changed from the old value: its cells are cleared.
    void OnDecoderResolutionChanged(const HDecoder& hDecoder, int iOldResolution);
    void ExchangeMonitor(int iSourceType, int iSourceId, const MONITORINFO_ID& target);
    bool IsBnc1Free(int iDecoderLsh) const;
    // Whether the VGA or HDMI output's partner of a 701/706 decoder is on the wall.
    static bool IsPartnerInUse(const tagDecoderData& decoder, const tagDecoderOutputData& output);

    // The menu of a tree item, built but not shown; empty for items without one.
    std::unique_ptr<QMenu> BuildMenu(const QModelIndex& index);

    // Whether a binding is still on its way to the decoder; another waits for it.
    bool IsBinding() const { return m_bind.IsPending(); }

    TvwallScene* GetScene() const { return m_pScene; }
    Ui::CScreenCfgDlg* Form() const { return m_pForm.get(); }
    QAction* ExpandAction() const { return m_pExpandAll; }
    QAction* ShrinkAction() const { return m_pShrinkAll; }

signals:
    void UpdateBackground();

public slots:
    void done(int iResult) override;

    void OnMonitorDropSlot(int iA, int iB, Wallux::MONITORINFO_ID target, int iKind);
    void OnClickedOK();
    void DecoderGroupItemDoubleClicked(QModelIndex& index);
    void TreeViewRightClicked(QModelIndex& index);
    void OperatorSceneMonitorAreaClick(Wallux::MONITORINFO_ID id, int iArea);
    void OnGetDecoderStatus(QModelIndex& index);
    void OnExpandStateChanged();

private:
    // The decoder and output of a tree item: of an output item its parent's decoder and itself.
    bool ItemHandles(const QModelIndex& index, HDecoder& hDecoder, CHandle<CDecOutput>& hOutput) const;
    TvwallGroupModelEx* Tree() const;
    void BindOutput(const MONITORINFO_ID& cell);
    void StartBindDivide(tagBindJob job);
    void BindDone(const MONITORINFO_ID& cell, bool bBound, int iCode);
    // A closed dialog takes no late answer: a cell whose resources were taken is given up again.
    void DropBind();

    std::unique_ptr<Ui::CScreenCfgDlg> m_pForm;
    TvwallScene* m_pScene = nullptr;
    QAction* m_pExpandAll = nullptr;
    QAction* m_pShrinkAll = nullptr;
    CBackgroundJob m_bind;
    // The cell of the division out, bound before the decoder answers.
    MONITORINFO_ID m_dividing;
};

} // namespace Wallux
