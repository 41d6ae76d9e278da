#pragma once

#include "InfoMgr/CapabilitySet/CCameraParamCapability.h"
#include "InfoMgr/CapabilitySet/CfgBlock.h"
#include "Public/CMutiroleDialog.h"

class QLabel;

// The camera's image parameters (the CCD block), shown inside the Picture page's dialog.
class CCDParam : public CMutiroleDialog
{
    Q_OBJECT

public:
    explicit CCDParam(QWidget* pParent);
    ~CCDParam() override;

    void Setup(const Vexmira::tagCfgBlock<152>& block, const Vexmira::CCameraParamCapability& ability,
               const QString& strDeviceName);
    const Vexmira::tagCfgBlock<152>& ParamBlock() const { return m_block; }

signals:
    void RefreshStreamConfig();
    void LOPChangeReboot();
    void LCChangeReboot();
    void IsNedReboot();

private:
    QLabel* m_pDeviceLabel = nullptr;
    Vexmira::tagCfgBlock<152> m_block;
    Vexmira::CCameraParamCapability m_ability;
    QString m_strDeviceName;
};
