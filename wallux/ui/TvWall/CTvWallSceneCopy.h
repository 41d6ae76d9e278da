#pragma once

#include "ui/WallTreeSupport.h"

#include "Public/CBaseDialog.h"

#include <memory>

namespace Ui
{
class DlgScene;
}

class QComboBox;

namespace Wallux
{

// Saves a scene decoder's current scene into another of its scenes, chosen from the decoder's list.
class CTvWallSceneCopy : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CTvWallSceneCopy(QWidget* pParent);
    ~CTvWallSceneCopy() override;

    // Lists the decoder's other scenes; false for an empty handle or a negative scene.
    bool Init(const HDecoder& hDecoder, const int* pCurrentScene);
    QComboBox* SceneCombo() const;

public slots:
    void OnBtnOkClick();

private:
    std::unique_ptr<Ui::DlgScene> m_pForm;
    HDecoder m_hDecoder;
    int m_iCurrentScene = -1;
};

} // namespace Wallux
