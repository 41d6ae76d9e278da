#pragma once

#include "module/ResourceData/CScreenBackGroundDataProcess.h"

#include <QStandardItemModel>

#include <vector>

namespace Wallux
{

// The wall backgrounds as a table (nick name, rows, columns): row i of the model and element i of the
// record list always go together. Filled from the background manager; the screen management page
// mirrors its own changes into it.
class ScreenModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit ScreenModel(QObject* pParent = nullptr);

    bool GetScreenData(const QModelIndex& sourceIndex, tagScreenBackGroundData* pOut) const;
    void AddScreen(const tagScreenBackGroundData& rec);
    bool RemoveScreen(unsigned uRow);
    bool ModifyScreen(int iRow, const tagScreenBackGroundData& rec);
    int GetScreenCount() const { return static_cast<int>(m_vecScreens.size()); }
    const std::vector<tagScreenBackGroundData>& GetScreens() const { return m_vecScreens; }

private:
    static QList<QStandardItem*> MakeRow(const tagScreenBackGroundData& rec);

    std::vector<tagScreenBackGroundData> m_vecScreens;
};

} // namespace Wallux
