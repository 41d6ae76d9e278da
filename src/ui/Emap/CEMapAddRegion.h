#pragma once

#include "CEMapPickDialog.h"

#include <memory>

namespace Ui
{
class CEMapAddRegionClass;
}

class EmapModel;

// Adds hot regions (links to the maps of other groups ticked in a table) or changes one region's target
// map, name and colour. In modify mode name and colour changes are shown on the page's marker at once.
class CEMapAddRegion : public CEMapPickDialog
{
    Q_OBJECT

public:
    // The parent is the e-map page, which previews the changes.
    explicit CEMapAddRegion(QWidget* pParent);
    ~CEMapAddRegion() override;

    // Lists the maps of the other groups that no hot region leads to yet, and the kept target map;
    // false when none is listed.
    bool FillMaps(EmapModel* pModel, const QModelIndex& groupIndex, int iKeptMapLSH);
    // Modify mode on the row of the target map, found by its key: two maps of one name stay apart.
    void SetModifyHotRegion(int iTargetMapLSH, const QString& strRegionName);
    QString GetHotRegionName() const { return NameText(); }
    QMap<unsigned, tagHotRegionPick> GetHotRegions() const { return m_mapPicks; }

signals:
    void SignalHotRegionColorChange(const QColor& color);

protected:
    void EmitColorChange(const QColor& color) override;

private:
    std::unique_ptr<Ui::CEMapAddRegionClass> m_pUi;
};
