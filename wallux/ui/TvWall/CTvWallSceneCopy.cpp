/*
 * Lets the operator pick one of a decoder's scenes 1 to 4, other than the current one, and asks
 * BigScreenCtrl to save into it. Init must run before the dialog is used, as it stores the decoder
 * and fills the combo box; a selection there enables OK. OK closes the dialog just when the save
 * succeeds, and otherwise leaves it open for another try.
 */
#include "ui/TvWall/CTvWallSceneCopy.h"

#include "ui_DlgScene.h"

#include "Public/CSingleton.h"
#include "module/TvwallCtrl/BigScreenCtrl.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/LibrarySheet.h"

#include <cstring>

namespace Wallux
{

namespace
{

// A decoder keeps scenes 1 to 4.
constexpr int kFirstScene = 1;
constexpr int kLastScene = 4;

} // namespace

CTvWallSceneCopy::CTvWallSceneCopy(QWidget* pParent)
    : CBaseDialog(pParent), m_pForm(std::make_unique<Ui::DlgScene>())
{
    UseLibraryLook(*this);
    auto* pContent = new QWidget(this);
    m_pForm->setupUi(pContent);
    SetContentWidget(pContent);
    SetCloseBtnVisible(true);
    SetAutoAccept(false);
    // Earlier connections from OK to this dialog are cut first; done after the connect, this would
    // cut OnBtnOkClick too.
    disconnect(OkButton(), nullptr, this, nullptr);
    connect(OkButton(), &QPushButton::clicked, this, &CTvWallSceneCopy::OnBtnOkClick);
    SetTitle(tr("Copy Scene To"));
    setFixedSize(354, 220);
    // Without a target the copy has nowhere to go.
    connect(m_pForm->m_pSceneComboBox, &QComboBox::currentIndexChanged, this,
            [this](int iIndex) { SetOkBtnEnable(iIndex >= 0); });
    SetOkBtnEnable(false);
}

CTvWallSceneCopy::~CTvWallSceneCopy() = default;

QComboBox* CTvWallSceneCopy::SceneCombo() const
{
    return m_pForm->m_pSceneComboBox;
}

// A failed scene read still returns true and adds no entries. Items are appended, so call this
// once per dialog.
bool CTvWallSceneCopy::Init(const HDecoder& hDecoder, const int* pCurrentScene)
{
    if (hDecoder.IsEmpty() || pCurrentScene == nullptr || *pCurrentScene < 0)
        return false;
    m_hDecoder = hDecoder;
    m_iCurrentScene = *pCurrentScene;
    std::vector<std::pair<int, QDR_DEC_SCENE_CFG>> vecScenes;
    if (!Vexmira::CSingleton<BigScreenCtrl>::GetInstance()->GetDecoderSceneInfo(hDecoder, vecScenes))
        return true;
    for (const auto& [iSceneNo, scene] : vecScenes)
    {
        if (iSceneNo == m_iCurrentScene || iSceneNo < kFirstScene || iSceneNo > kLastScene)
            continue;
        // The name may fill its array without a terminating zero, so the length is bounded by the
        // array size.
        const QString strName = QString::fromLocal8Bit(
            scene.name, static_cast<qsizetype>(strnlen(scene.name, sizeof(scene.name))));
        m_pForm->m_pSceneComboBox->addItem(strName, iSceneNo);
    }
    return true;
}

void CTvWallSceneCopy::OnBtnOkClick()
{
    // Without a selection the data is invalid and toInt gives 0, which is below the valid range.
    const int iTarget = m_pForm->m_pSceneComboBox->currentData(Qt::UserRole).toInt();
    if (m_pForm->m_pSceneComboBox->currentIndex() < 0 || iTarget < kFirstScene || iTarget > kLastScene)
        return;
    const auto pDecoder = m_hDecoder.TryPin();
    const int iDecoderLsh = pDecoder ? pDecoder->CopyDecoderData().LSH : -1;
    if (Vexmira::CSingleton<BigScreenCtrl>::GetInstance()->SetDecoderSceneControl(iDecoderLsh, iTarget, 4))
    {
        ShowPopupInformation(tr("Save Scene succeed!"), this);
        accept();
        return;
    }
    ShowPopupInformation(tr("Save Scene failed!"), this);
}

} // namespace Wallux
