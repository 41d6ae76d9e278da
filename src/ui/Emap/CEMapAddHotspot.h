#pragma once

#include "CEMapPickDialog.h"

#include <memory>

namespace Ui
{
class CEMapAddHotspotClass;
}

class EmapModel;

// Adds hot spots (cameras of the map's group ticked in a table) or changes one hot spot's camera, name
// and colour. In modify mode name and colour changes are shown on the page's marker at once.
class CEMapAddHotspot : public CEMapPickDialog
{
    Q_OBJECT

public:
    // The parent is the e-map page, which previews the changes.
    explicit CEMapAddHotspot(QWidget* pParent);
    ~CEMapAddHotspot() override;

    // Lists the group's cameras without a hot spot, and the kept camera; false when none is listed.
    bool FillCameras(EmapModel* pModel, const QModelIndex& groupIndex, const QModelIndex& keptIndex);
    void SetModifyHotspot(EmapModel* pModel, const QModelIndex& cameraIndex, const QString& strName);
    QString GetHotspotName() const { return NameText(); }
    QMap<unsigned, tagHotspotPick> GetHotspots() const { return m_mapPicks; }

signals:
    void SingalHotspotColorChange(const QColor& color);

protected:
    void EmitColorChange(const QColor& color) override;

private:
    std::unique_ptr<Ui::CEMapAddHotspotClass> m_pUi;
};
