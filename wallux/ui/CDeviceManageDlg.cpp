#include "CDeviceManageDlg.h"

#include "DataProcess/CSecretStore.h"
#include "Public/CSingleton.h"
#include "module/CWallRights.h"
#include "module/DecoderMgr/CDecoderMgr.h"
#include "module/WalluxGuard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Wallux
{

CDeviceManageDlg::CDeviceManageDlg(QWidget* pParent) : CBaseFrame(pParent)
{
    setObjectName(QStringLiteral("CDeviceManageDlg"));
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
    m_pPEXDBtn = button("m_pPEXDBtn", tr("Show online devices"));
    m_pDecoderList = new QTableWidget(0, 4, this);
    m_pDecoderList->setObjectName(QStringLiteral("m_pDecoderList"));
    m_pDecoderList->setHorizontalHeaderLabels({tr("Nick Name"), tr("IP"), tr("Port"), tr("Decoder Serial")});
    m_pDecoderList->horizontalHeader()->setStretchLastSection(true);
    m_pDecoderList->verticalHeader()->hide();
    m_pDecoderList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pDecoderList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* pButtons = new QHBoxLayout;
    for (QPushButton* pButton : {m_pAddBtn, m_pModifyBtn, m_pRemoveBtn, m_pConfigBtn, m_pPEXDBtn})
        pButtons->addWidget(pButton);
    pButtons->addStretch(1);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pButtons);
    pLayout->addWidget(m_pDecoderList, 1);
    connect(m_pDecoderList, &QTableWidget::itemSelectionChanged, this, &CDeviceManageDlg::OnSelectionChanged);
    FillList();
    UpdateRight();
}

CDeviceManageDlg::~CDeviceManageDlg() = default;

void CDeviceManageDlg::FillList()
{
    std::vector<tagDecoderData> vecDecoders =
        Vexmira::CSingleton<CDecoderMgr>::GetInstance()->GetAllDecoderRecords();
    // The list shows no password: none stays behind in these copies.
    for (tagDecoderData& decoder : vecDecoders)
        Vexmira::CSecretStore::Wipe(decoder.UserPwd);
    m_pDecoderList->setRowCount(static_cast<int>(vecDecoders.size()));
    for (int i = 0; i < static_cast<int>(vecDecoders.size()); ++i)
    {
        const tagDecoderData& decoder = vecDecoders[static_cast<size_t>(i)];
        const QStringList cells = {QString::fromUtf8(decoder.Name), QString::fromUtf8(decoder.Address),
                                   QString::number(decoder.Port), QString::fromUtf8(decoder.Identifier)};
        for (int iColumn = 0; iColumn < cells.size(); ++iColumn)
            m_pDecoderList->setItem(i, iColumn, new QTableWidgetItem(cells[iColumn]));
    }
}

void CDeviceManageDlg::UpdateRight()
{
    const bool bRight = Vexmira::CSingleton<CWallRights>::GetInstance()->HasDecoderManageRight();
    m_pDecoderList->setEnabled(bRight);
    m_pAddBtn->setEnabled(bRight);
    m_pPEXDBtn->setEnabled(bRight);
    OnSelectionChanged();
}

void CDeviceManageDlg::OnSelectionChanged()
{
    const int iSelected = Vexmira::CSingleton<CWallRights>::GetInstance()->HasDecoderManageRight()
                              ? m_pDecoderList->selectionModel()->selectedRows().size()
                              : 0;
    m_pRemoveBtn->setEnabled(iSelected > 0);
    m_pModifyBtn->setEnabled(iSelected == 1);
    m_pConfigBtn->setEnabled(iSelected == 1);
}

} // namespace Wallux

#include "moc_CDeviceManageDlg.cpp"
