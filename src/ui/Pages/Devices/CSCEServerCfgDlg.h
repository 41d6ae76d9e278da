#pragma once

#include "Public/CBaseDialog.h"

#include <cstdint>

// The encoding parameters of one device type. Not built yet: exec() says so and changes nothing.
class CSCEServerCfgDlg : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CSCEServerCfgDlg(QWidget* pParent);
    ~CSCEServerCfgDlg() override;

    void SetUserID(int32_t iUserID) { m_iUserID = iUserID; }
    void ShowParam() {}

public slots:
    int exec() override;

private:
    int32_t m_iUserID = -1;
};
