#include "CSystemOptionWidget.h"

#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "Public/UiUtilities.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace
{

Vexmira::CSystemParam* OptionParams()
{
    return Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetSystemParam();
}

} // namespace

CSystemOptionWidget::CSystemOptionWidget(QWidget* pParent)
    : CBaseDialog(pParent, true, true, true, false, true)
{
    SetTitle(tr("System Option"));
    SetCloseBtnVisible(true);
    setFixedSize(800, 600);
    auto* pContent = new QWidget;
    pContent->setObjectName("CSystemOptionWidget");
    auto* pLayout = new QHBoxLayout(pContent);
    pLayout->setContentsMargins(10, 10, 10, 10);
    m_pPageList = new QListWidget(pContent);
    m_pPageList->setFixedWidth(160);
    m_pPageList->addItems({tr("General"), tr("File"), tr("Alarm Sound"), tr("Email")});
    m_pPages = new QStackedWidget(pContent);
    Vexmira::SYSTEM_PARAM_DATA data;
    if (Vexmira::CSystemParam* pParam = OptionParams())
        data = pParam->GetData();
    m_pPages->addWidget(MakeGeneralPage());
    m_pPages->addWidget(MakePathPage({{tr("Record Path:"), LocalToQString(data.VideoFile)},
                                      {tr("Capture Path:"), LocalToQString(data.CaptureFile)}}));
    m_pPages->addWidget(
        MakePathPage({{tr("Motion Detection:"), LocalToQString(data.MotionSoundFile)},
                      {tr("Video Exception:"), LocalToQString(data.VideoAbnormalSoundFile)},
                      {tr("Alarm Input:"), LocalToQString(data.AlarmInputSoundFile)},
                      {tr("Device Exception:"), LocalToQString(data.DeviceAbnormalSoundFile)}}));
    QWidget* pMail = MakePathPage({});
    static_cast<QFormLayout*>(pMail->layout())
        ->addRow(new QLabel(tr("Mail settings are not available yet."), pMail));
    m_pPages->addWidget(pMail);
    pLayout->addWidget(m_pPageList);
    pLayout->addWidget(m_pPages, 1);
    SetContentWidget(pContent);
    connect(m_pPageList, &QListWidget::currentRowChanged, m_pPages, &QStackedWidget::setCurrentIndex);
    SetAutoAccept(false);
    connect(OkButton(), &QPushButton::clicked, this, &CSystemOptionWidget::OnOk);
    SetCurrentRow(0);
}

QWidget* CSystemOptionWidget::MakeGeneralPage()
{
    auto* pPage = new QWidget;
    auto* pLayout = new QVBoxLayout(pPage);
    m_pAutoLogin = new QCheckBox(tr("Automatic Login"), pPage);
    m_pResumePreview = new QCheckBox(tr("Resume the last preview at start"), pPage);
    if (Vexmira::CSystemParam* pParam = OptionParams())
    {
        m_pAutoLogin->setChecked(pParam->GetData().IsAutoLogin);
        m_pResumePreview->setChecked(pParam->GetData().IsResumePreview);
    }
    pLayout->addWidget(m_pAutoLogin);
    pLayout->addWidget(m_pResumePreview);
    pLayout->addStretch();
    return pPage;
}

QWidget* CSystemOptionWidget::MakePathPage(const QList<QPair<QString, QString>>& rows)
{
    auto* pPage = new QWidget;
    auto* pLayout = new QFormLayout(pPage);
    for (const auto& row : rows)
    {
        auto* pEdit = new QLineEdit(row.second, pPage);
        pEdit->setReadOnly(true);
        pLayout->addRow(row.first, pEdit);
    }
    return pPage;
}

void CSystemOptionWidget::SetCurrentRow(int iRow)
{
    m_pPageList->setCurrentRow(iRow);
}

int CSystemOptionWidget::CurrentRow() const
{
    return m_pPageList->currentRow();
}

void CSystemOptionWidget::OnOk()
{
    if (Vexmira::CSystemParam* pParam = OptionParams())
    {
        const Vexmira::SYSTEM_PARAM_DATA& data = pParam->GetData();
        if (data.IsAutoLogin != m_pAutoLogin->isChecked())
            pParam->SetAutoLogin(m_pAutoLogin->isChecked());
        if (data.IsResumePreview != m_pResumePreview->isChecked())
            pParam->SetResumePreview(m_pResumePreview->isChecked());
        pParam->Save();
    }
    accept();
}
