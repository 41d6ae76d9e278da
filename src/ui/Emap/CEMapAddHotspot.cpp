/*
 * Fills the pick dialog with a group's cameras and ties its name and colour edits to the e-map
 * page. FillCameras adds the rows, and SetModifyHotspot then looks among them for the camera to
 * change, so it has to run second. Ticking, keys and the modify mode itself are handled by the
 * base class through AddPickRow, KeyOfRow and EnterModifyMode.
 */
#include "CEMapAddHotspot.h"

#include "IEMapPage.h"
#include "Public/Model/EmapModel.h"
#include "Public/Table/ItemRoles.h"
#include "ui_CEMapAddHotspotClass.h"

CEMapAddHotspot::CEMapAddHotspot(QWidget* pParent)
    : CEMapPickDialog(pParent), m_pUi(std::make_unique<Ui::CEMapAddHotspotClass>())
{
    m_pUi->setupUi(GetContentFrame());
    // Needs the widgets that setupUi has just created.
    InitPicks(m_pUi->m_pTableCameras, m_pUi->m_pEditHotspotName, m_pUi->m_pcomboBoxColor,
              {m_pUi->label, m_pUi->m_pEditHotspotName, m_pUi->m_pLabelInfo, m_pUi->m_plabelHotspotColor,
               m_pUi->m_pcomboBoxColor},
              {tr("Associated Camera"), tr("Hotspot Name"), tr("Hotspot Color")}, {175, 150, 85});
    // Typed connections to the page's previews, not connections by slot name.
    if (auto* pPage = dynamic_cast<IEMapPage*>(pParent))
    {
        // The parent is the context object, so both connections end with the page whose pointer
        // the lambdas hold. Under a parent that is no IEMapPage nothing is connected.
        connect(m_pUi->m_pEditHotspotName, &CValidateLineEdit::SignalTextChanged, pParent,
                [pPage](const QString& strName) { pPage->OnHotspotNameChange(strName); });
        connect(this, &CEMapAddHotspot::SingalHotspotColorChange, pParent,
                [pPage](const QColor& color) { pPage->OnHotspotColorChange(color); });
    }
}

// Defined here, where the Ui class is complete, as the unique_ptr needs to delete it.
CEMapAddHotspot::~CEMapAddHotspot() = default;

bool CEMapAddHotspot::FillCameras(EmapModel* pModel, const QModelIndex& groupIndex,
                                  const QModelIndex& keptIndex)
{
    if (pModel == nullptr || !groupIndex.isValid())
        return false;
    // Taken again at column 0, so groupIndex may point at another column of the group's row.
    const QModelIndex group = pModel->index(groupIndex.row(), 0);
    bool bFilled = false;
    for (int r = 0; r < pModel->rowCount(group); ++r)
    {
        const QModelIndex camera = pModel->index(r, 0, group);
        // toInt gives 0 for a missing role as well, so the validity test is what separates a row
        // without a type from a kind whose value is 0.
        if (camera.data(VxRole::ItemTypeRole).toInt() != VxItemKind::Camera ||
            !camera.data(VxRole::ItemTypeRole).isValid())
            continue;
        // The kept camera is on the map already but must be listed, or SetModifyHotspot would not
        // find it. Index comparison includes the column, so keptIndex has to be in column 0; an
        // invalid one keeps nothing extra.
        if (pModel->IsCameraOnMap(camera) && camera != keptIndex)
            continue;
        AddPickRow(camera, camera.data(Qt::DisplayRole).toString(),
                   static_cast<unsigned>(pModel->GetCameraId(camera)));
        bFilled = true;
    }
    return bFilled;
}

void CEMapAddHotspot::SetModifyHotspot(EmapModel* pModel, const QModelIndex& cameraIndex,
                                       const QString& strName)
{
    if (pModel == nullptr || !cameraIndex.isValid() ||
        cameraIndex.data(VxRole::ItemTypeRole).toInt() != VxItemKind::Camera)
        return;
    const unsigned uKey = static_cast<unsigned>(pModel->GetCameraId(cameraIndex));
    // Searches by the key that FillCameras stored, not by row number, since skipped cameras shift
    // the rows. If the key is not listed, the dialog stays as it was.
    for (int r = 0; r < PickModel()->rowCount(); ++r)
    {
        if (KeyOfRow(r) == uKey)
        {
            EnterModifyMode(r, strName);
            return;
        }
    }
}

void CEMapAddHotspot::EmitColorChange(const QColor& color)
{
    emit SingalHotspotColorChange(color);
}
