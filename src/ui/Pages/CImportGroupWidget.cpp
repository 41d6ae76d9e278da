/*
 * Adds a camera group under a typed name. OnAddGroup asks the group manager to create it, then
 * puts it into the shared group model and emits SignalGroupAdded with its key, so that the page
 * around this widget can update itself.
 */
#include "CImportGroupWidget.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CGroup.h"
#include "InfoMgr/CGroupMgr.h"
#include "Public/Model/CGroupModel.h"
#include "Public/Model/CModelMgr.h"
#include "Public/UiUtilities.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CImportGroupWidget::CImportGroupWidget(QWidget* pParent) : QWidget(pParent)
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(new QLabel(tr("Group Name"), this));
    m_pNameEdit = new QLineEdit(this);
    m_pNameEdit->setObjectName("pGroupNameEdit");
    m_pNameEdit->setMaxLength(64);
    pLayout->addWidget(m_pNameEdit, 1);
    m_pAddBtn = new QPushButton(tr("Add Group"), this);
    m_pAddBtn->setObjectName("pAddGroupBtn");
    pLayout->addWidget(m_pAddBtn);
    connect(m_pAddBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnAddGroup);
}

bool CImportGroupWidget::OnAddGroup()
{
    const QString strName = m_pNameEdit->text().trimmed();
    // The name was trimmed, so one made of spaces is turned down here without asking the manager.
    if (strName.isEmpty())
    {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            tr("Please enter a group name."), this, false);
        return false;
    }
    Vexmira::CGroupMgr* pGroups = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance();
    const Vexmira::CHandle<Vexmira::CGroup> hGroup = pGroups->AddGroup(QStringToStdString(strName));
    // The manager refuses by giving an empty handle. The typed name stays for correction, and
    // neither the model nor the signal is touched.
    if (hGroup.IsEmpty())
    {
        CBusinessInterfaceMgr::Instance()->ShowErrorInformation(pGroups->GetErrorCode(), tr("Add group"),
                                                                strName, this);
        return false;
    }
    m_pNameEdit->clear();
    // The group tree of every page, the first-use guide among them, is the shared model.
    if (auto* pModel = qobject_cast<CGroupModel*>(
            Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(CModelMgr::GroupModelKey)))
        pModel->AddGroup(hGroup);
    // Sent last, when manager and model both know the group, so a slot that reads either finds it
    // there.
    emit SignalGroupAdded(hGroup->GetInfo()->LSH);
    return true;
}
