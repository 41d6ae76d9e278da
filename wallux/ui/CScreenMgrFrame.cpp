#include "CScreenMgrFrame.h"

#include "Public/CSingleton.h"
#include "module/CWallRights.h"
#include "module/ResourceData/CScreenBackGroundDataProcess.h"
#include "module/WalluxGuard.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace Wallux
{

CScreenMgrFrame::CScreenMgrFrame(QWidget* pParent) : CBaseFrame(pParent)
{
    setObjectName(QStringLiteral("CScreenMgrFrame"));
    const auto button = [this](const char* pszName, const QString& strText)
    {
        auto* pButton = new QPushButton(strText, this);
        pButton->setObjectName(QLatin1String(pszName));
        return pButton;
    };
    m_pAddBtn = button("m_pAddBtn", tr("Add"));
    m_pModifyBtn = button("m_pModifyBtn", tr("Modify"));
    m_pRemoveBtn = button("m_pRemoveBtn", tr("Remove"));
    m_pConfigBtn = button("m_pConfigBtn", tr("Config"));
    m_pScreenList = new QListWidget(this);
    m_pScreenList->setObjectName(QStringLiteral("m_pScreenList"));
    auto* pButtons = new QHBoxLayout;
    for (QPushButton* pButton : {m_pAddBtn, m_pModifyBtn, m_pRemoveBtn, m_pConfigBtn})
        pButtons->addWidget(pButton);
    pButtons->addStretch(1);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pButtons);
    pLayout->addWidget(m_pScreenList, 1);
    connect(m_pScreenList, &QListWidget::itemSelectionChanged, this, &CScreenMgrFrame::OnSelectionChanged);
    FillList();
    UpdateRight();
}

CScreenMgrFrame::~CScreenMgrFrame() = default;

void CScreenMgrFrame::FillList()
{
    std::vector<tagScreenBackGroundData> vecScreens;
    WALLUX_GUARD_VOID("CScreenMgrFrame::FillList", { CScreenBackGroundDataProcess::Select(vecScreens); });
    for (const tagScreenBackGroundData& screen : vecScreens)
        m_pScreenList->addItem(tr("%1 (%2 x %3)")
                                   .arg(QString::fromUtf8(screen.BackgroundName))
                                   .arg(screen.RowNum)
                                   .arg(screen.ColumnNum));
}

void CScreenMgrFrame::UpdateRight()
{
    const bool bRight = Vexmira::CSingleton<CWallRights>::GetInstance()->HasScreenManageRight();
    m_pScreenList->setEnabled(bRight);
    m_pAddBtn->setEnabled(bRight);
    OnSelectionChanged();
}

void CScreenMgrFrame::OnSelectionChanged()
{
    const bool bOne = Vexmira::CSingleton<CWallRights>::GetInstance()->HasScreenManageRight() &&
                      m_pScreenList->selectedItems().size() == 1;
    m_pModifyBtn->setEnabled(bOne);
    m_pRemoveBtn->setEnabled(bOne);
    m_pConfigBtn->setEnabled(bOne);
}

} // namespace Wallux

#include "moc_CScreenMgrFrame.cpp"
