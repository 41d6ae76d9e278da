#pragma once

#include "Frame/CBaseFrame.h"

#include <QItemSelection>

#include <memory>

namespace Ui
{
class CScreenMgrFrame;
}

class QSortFilterProxyModel;

namespace Wallux
{

class ScreenModel;
struct tagScreenBackGroundData;

// The screen management page (page 17): the wall backgrounds in a sortable table, added, modified and
// removed through the control centre, and the screen configuration of one of them. Every change is
// mirrored into the shared ScreenModel, logged through the host and announced to the wall page.
class CScreenMgrFrame : public CBaseFrame
{
    Q_OBJECT

public:
    explicit CScreenMgrFrame(QWidget* pParent = nullptr);
    ~CScreenMgrFrame() override;

    int GetPageType() override { return 17; }
    // The right lives in the library's rights holder (the host's SetScreenManageRight); applied here.
    void SetScreenManageRight(bool bRight);
    void UpdateRight() override;

    Ui::CScreenMgrFrame* Form() const { return m_pForm.get(); }
    QSortFilterProxyModel* Proxy() const { return m_pProxy; }

public slots:
    void OnAddScreenClicked();
    void OnModifyScreenClicked();
    void OnDoubleClicked(const QModelIndex& index);
    void OnRemoveScreenClicked();
    void OnConfigScreenCliked();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnSortTable(int iColumn);

private:
    void ApplySelectionRule();
    bool CurrentScreen(tagScreenBackGroundData& rec, int& iSourceRow) const;
    // Runs the configuration dialog on the background; false when it could not be prepared (said).
    bool RunScreenConfig(const tagScreenBackGroundData& rec);

    std::unique_ptr<Ui::CScreenMgrFrame> m_pForm;
    ScreenModel* m_pModel = nullptr;
    QSortFilterProxyModel* m_pProxy = nullptr;
};

} // namespace Wallux
