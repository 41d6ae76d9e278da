/*
 * Runs a five-page wizard on a stacked widget: page 0 welcomes and pages 1 to 4 are the steps. The
 * OK and left buttons move one page at a time, and OnUpdateSate then sets the buttons for the page
 * reached. The same slot runs when rows enter or leave the device or group model, so work done
 * inside an embedded widget unlocks the next step at once.
 */
#include "CGuideDialog.h"

#include "ui_CGuideDialogClass.h"

#include "Public/Model/CModelMgr.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

// Index of the last page and also the number of steps, because page 0 is not a step.
constexpr int LastPage = 4;
// The registry keys of the device and group models.
constexpr int DeviceModelKey = 0;
constexpr int GroupModelKey = 1;

// May give null; the callers test for it.
QAbstractItemModel* GuideModel(int iKey)
{
    return Vexmira::CSingleton<CModelMgr>::GetInstance()->GetModel(iKey);
}

// Looks the text up in the form's context, where tr() would use that of CGuideDialog.
QString GuideText(const char* pszText)
{
    return QCoreApplication::translate("CGuideDialogClass", pszText);
}

QLabel* PictureLabel(const QString& strPicture, QWidget* pParent)
{
    auto* pLabel = new QLabel(pParent);
    pLabel->setPixmap(QPixmap(":/images/Guide/" + strPicture));
    return pLabel;
}

} // namespace

CGuideDialog::CGuideDialog(QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CGuideDialogClass>())
{
    auto* pForm = new QWidget;
    m_pUi->setupUi(pForm);
    SetContentWidget(pForm);
    SetTitle(tr("Guide"));
    SetCloseBtnVisible(true);
    setFixedSize(920, 690);
    // Next walks the pages; only the last one accepts.
    disconnect(OkButton(), &QPushButton::clicked, nullptr, nullptr);
    // The OK button's earlier connections are gone at this point, so a click no longer does
    // anything but call this slot.
    connect(OkButton(), &QPushButton::clicked, this, &CGuideDialog::OnNextGuide);
    connect(LeftButton(), &QPushButton::clicked, this, &CGuideDialog::OnPreGuide);
    SetOkBtnText(tr("Entering Guide"));
    for (const int iKey : {DeviceModelKey, GroupModelKey})
    {
        if (QAbstractItemModel* pModel = GuideModel(iKey))
        {
            connect(pModel, &QAbstractItemModel::rowsInserted, this, &CGuideDialog::OnUpdateSate);
            connect(pModel, &QAbstractItemModel::rowsRemoved, this, &CGuideDialog::OnUpdateSate);
        }
    }
    // Starts at 1, as the welcome page has no step header.
    for (int iStep = 1; iStep <= LastPage; ++iStep)
        BuildHeader(iStep);
    SetPage(0);
}

CGuideDialog::~CGuideDialog() = default;

// Builds the header of one step: a row showing all the steps with their progress, and below it the
// picture, title and description of this step. The arrays are indexed from 0, hence iStep - 1 for
// the step's own entry.
void CGuideDialog::BuildHeader(int iStep)
{
    static const char* const s_names[] = {"Add Device", "Add Group", "Import", "Add Success"};
    static const char* const s_descriptions[] = {
        "Device management or import camera all can add device",
        "This software is a packet based on control camera management",
        "Please choose to import into group of monitoring camera are introduced", "Add camera success!"};
    static const char* const s_done[] = {"GuideFir.png", "GuideSec.png", "GuideThr.png", "GuideFor.png"};
    static const char* const s_pending[] = {"GuideFir.png", "GuideSecDis.png", "GuideThrDis.png",
                                            "GuideForDis.png"};
    static const char* const s_pictures[] = {"GuideDevice.png", "GuideGroup.png", "GuideImport.png",
                                             "GuideSuccess.png"};
    // The form must hold a frame with this name on the page of the same index, m_pHeaderFrame2 on
    // page 2 for example.
    QFrame* pHeader = m_pUi->GuideStackedWidget->widget(iStep)->findChild<QFrame*>(
        QStringLiteral("m_pHeaderFrame%1").arg(iStep));
    pHeader->setObjectName(QStringLiteral("m_pHeaderFrame%1").arg(iStep));
    pHeader->setProperty("guideHeader", true);
    auto* pLayout = new QVBoxLayout(pHeader);
    pLayout->setContentsMargins(20, 8, 20, 8);
    pLayout->setSpacing(6);
    auto* pSteps = new QHBoxLayout;
    pSteps->setSpacing(8);
    for (int i = 0; i < LastPage; ++i)
    {
        // The current step counts as done for its pictures. For iStep 2, entries 0 and 1 get the
        // active pictures, entry 1 is marked "current", and entries 2 and 3 get the dimmed
        // pictures and arrows.
        const bool bDone = i < iStep;
        if (i > 0)
            pSteps->addWidget(PictureLabel(bDone ? "GuideArrow.png" : "GuideArrowDis.png", pHeader));
        pSteps->addWidget(PictureLabel(bDone ? s_done[i] : s_pending[i], pHeader));
        auto* pName = new QLabel(QStringLiteral("%1 %2").arg(i + 1).arg(GuideText(s_names[i])), pHeader);
        pName->setProperty("guideStep", i == iStep - 1 ? "current" : (bDone ? "done" : "pending"));
        pSteps->addWidget(pName);
    }
    pSteps->addStretch();
    pLayout->addLayout(pSteps);
    auto* pBody = new QHBoxLayout;
    pBody->setSpacing(12);
    auto* pPicture = PictureLabel(s_pictures[iStep - 1], pHeader);
    pPicture->setScaledContents(true);
    pPicture->setFixedSize(48, 48);
    pBody->addWidget(pPicture);
    auto* pTexts = new QVBoxLayout;
    pTexts->setSpacing(2);
    auto* pTitle = new QLabel(GuideText(s_names[iStep - 1]), pHeader);
    pTitle->setObjectName("m_pGuideTitle");
    auto* pDescription = new QLabel(GuideText(s_descriptions[iStep - 1]), pHeader);
    pDescription->setObjectName("m_pGuideDescription");
    pDescription->setWordWrap(true);
    pTexts->addWidget(pTitle);
    pTexts->addWidget(pDescription);
    pBody->addLayout(pTexts, 1);
    pLayout->addLayout(pBody);
}

CDeviceManage* CGuideDialog::DeviceFrame() const
{
    return m_pUi->m_pDeviceFrame;
}

CImportGroupWidget* CGuideDialog::GroupWidget() const
{
    return m_pUi->m_pImportGroupWidget;
}

CImportStream* CGuideDialog::ImportFrame() const
{
    return m_pUi->frame;
}

int CGuideDialog::CurrentPage() const
{
    return m_pUi->GuideStackedWidget->currentIndex();
}

void CGuideDialog::SetPage(int iPage)
{
    m_pUi->GuideStackedWidget->setCurrentIndex(iPage);
}

void CGuideDialog::OnNextGuide()
{
    // On the last page the button ends the wizard instead of moving on.
    if (CurrentPage() >= LastPage)
    {
        accept();
        return;
    }
    SetPage(CurrentPage() + 1);
    OnUpdateSate();
}

void CGuideDialog::OnPreGuide()
{
    if (CurrentPage() <= 0)
        return;
    SetPage(CurrentPage() - 1);
    OnUpdateSate();
}

// Sets the buttons for the current page. Each case changes just what differs from its neighbours,
// so it relies on pages being visited one step at a time: page 2 does not set the "Next" text,
// which is left from page 1.
void CGuideDialog::OnUpdateSate()
{
    QAbstractItemModel* pDevices = GuideModel(DeviceModelKey);
    QAbstractItemModel* pGroups = GuideModel(GroupModelKey);
    switch (CurrentPage())
    {
    case 1:
        SetLeftBtnVisible(false);
        SetOkBtnText(tr("Next"));
        SetOkBtnEnable(pDevices != nullptr && pDevices->rowCount() > 0);
        break;
    case 2:
        SetLeftBtnVisible(true);
        SetLeftBtnText(tr("Previous"));
        SetOkBtnEnable(pGroups != nullptr && pGroups->rowCount() > 0);
        break;
    case 3:
        if (pGroups == nullptr)
            break;
        // Some group holding a camera enables Next; groups without one disable it.
        for (int iRow = 0; iRow < pGroups->rowCount(); ++iRow)
        {
            // True when the group has at least one child row. With an empty group first and a
            // filled one second, the button is disabled at row 0 and enabled at row 1, where the
            // loop ends.
            const bool bCamera = pGroups->hasIndex(0, 0, pGroups->index(iRow, 0));
            SetOkBtnEnable(bCamera);
            if (bCamera)
                break;
        }
        break;
    case LastPage:
        // With the left and cancel buttons hidden, "Finished" is what remains.
        SetLeftBtnVisible(false);
        SetOkBtnText(tr("Finished"));
        SetCancelBtnVisible(false);
        break;
    default:
        break;
    }
}

#include "moc_CGuideDialog.cpp"
