/*
 * Fills the pick dialog with the maps of other groups that a hot region can lead to, and passes
 * name and colour edits to the e-map page. FillMaps has to run before SetModifyHotRegion, which
 * finds its map among the listed rows.
 */
#include "CEMapAddRegion.h"

#include "IEMapPage.h"
#include "Public/Model/EmapModel.h"
#include "Public/Table/ItemRoles.h"
#include "ui_CEMapAddRegionClass.h"

CEMapAddRegion::CEMapAddRegion(QWidget* pParent)
    : CEMapPickDialog(pParent), m_pUi(std::make_unique<Ui::CEMapAddRegionClass>())
{
    m_pUi->setupUi(GetContentFrame());
    InitPicks(m_pUi->m_pTableMaps, m_pUi->m_pEditHotRegionName, m_pUi->m_pComboBoxColor,
              {m_pUi->m_pLabelName, m_pUi->m_pEditHotRegionName, m_pUi->m_pLabelInfo,
               m_pUi->m_pLabelHotspotColor, m_pUi->m_pComboBoxColor},
              {tr("Associated Map"), tr("HotRegion Name"), tr("HotRegion Color")}, {175, 155, 80});
    if (auto* pPage = dynamic_cast<IEMapPage*>(pParent))
    {
        // Tied to the parent as context, so the connection ends together with the page that the
        // lambda points to.
        connect(m_pUi->m_pEditHotRegionName, &CValidateLineEdit::SignalTextChanged, pParent,
                [pPage](const QString& strName) { pPage->OnHotRegionNameChange(strName); });
        connect(this, &CEMapAddRegion::SignalHotRegionColorChange, pParent,
                [pPage](const QColor& color) { pPage->OnHotRegionColorChange(color); });
    }
}

CEMapAddRegion::~CEMapAddRegion() = default;

// Walks through the groups and takes at most one map from each. iKeptMapLSH names the map of the
// region being changed; 0 keeps none, as maps with key 0 are not listed.
bool CEMapAddRegion::FillMaps(EmapModel* pModel, const QModelIndex& groupIndex, int iKeptMapLSH)
{
    if (pModel == nullptr || !groupIndex.isValid())
        return false;
    bool bFilled = false;
    for (int g = 0; g < pModel->GetGroupCount(); ++g)
    {
        // A group's own map is no target for its regions: with four groups and groupIndex in row
        // 1, rows 0, 2 and 3 are looked at.
        if (g == groupIndex.row())
            continue;
        // The map is expected as the group's first child; a group whose first row is of another
        // kind, or that has no rows, is skipped.
        const QModelIndex mapRow = pModel->index(0, 0, pModel->index(g, 0));
        if (!mapRow.isValid() || mapRow.data(VxRole::ItemTypeRole).toInt() != VxItemKind::Map ||
            !mapRow.data(VxRole::ItemTypeRole).isValid())
            continue;
        const int iMap = pModel->GetMapId(mapRow);
        int iParent = 0;
        // A map for which FindParentMap reports a parent is left out, except the kept one, which
        // the modify mode must find in the table. iParent only receives the result and is not
        // read.
        if (iMap == 0 || (pModel->FindParentMap(groupIndex, mapRow, &iParent) && iMap != iKeptMapLSH))
            continue;
        AddPickRow(mapRow, mapRow.data(Qt::DisplayRole).toString(), static_cast<unsigned>(iMap));
        bFilled = true;
    }
    return bFilled;
}

void CEMapAddRegion::SetModifyHotRegion(int iTargetMapLSH, const QString& strRegionName)
{
    for (int r = 0; r < PickModel()->rowCount(); ++r)
    {
        // Cast to unsigned just as FillMaps did when it stored the key, so both sides compare
        // alike. Without a match the dialog is left unchanged.
        if (KeyOfRow(r) == static_cast<unsigned>(iTargetMapLSH))
        {
            EnterModifyMode(r, strRegionName);
            return;
        }
    }
}

void CEMapAddRegion::EmitColorChange(const QColor& color)
{
    emit SignalHotRegionColorChange(color);
}
