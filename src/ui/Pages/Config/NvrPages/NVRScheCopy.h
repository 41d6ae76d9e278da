#pragma once

#include "Public/CBaseDialog.h"

#include <QList>

#include <memory>

class CTableView;
namespace Ui
{
class NVRScheCopy;
}

// Picks the channels that receive a copy of one channel's record schedule: a check list the caller
// fills and reads back after OK. The copying itself is the caller's.
class NVRScheCopy : public CBaseDialog
{
    Q_OBJECT

public:
    explicit NVRScheCopy(QWidget* pParent = nullptr);
    ~NVRScheCopy() override;

    CTableView* Table() const;
    // One unticked row: the channel's text and the caller's data in the user role.
    void AppendChannel(const QString& strText, int iData);
    // The user-role data of the ticked rows, in row order.
    QList<int> CheckedData() const;

public slots:
    void SlotSettings();

private:
    std::unique_ptr<Ui::NVRScheCopy> m_pUi;
};
