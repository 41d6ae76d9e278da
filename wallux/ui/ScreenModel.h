#pragma once

#include "module/ResourceData/CScreenBackGroundDataProcess.h"

#include <QStandardItemModel>

#include <vector>

namespace Wallux
{

// The wall backgrounds as a table (name, rows, columns), row i holding the record at i; filled from the
// background manager. The screen management page keeps it up to date.
class ScreenModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit ScreenModel(QObject* pParent = nullptr);

    void Reload();
    const std::vector<tagScreenBackGroundData>& GetScreens() const { return m_vecScreens; }

private:
    std::vector<tagScreenBackGroundData> m_vecScreens;
};

} // namespace Wallux
