/*
 * Lays out a single label in the dialog; Setup then stores the parameter block, the capability and
 * the device name it is given, and shows the name in that label.
 */
#include "CCDParam.h"

#include <QLabel>
#include <QVBoxLayout>

CCDParam::CCDParam(QWidget* pParent) : CMutiroleDialog(pParent)
{
    auto* pLayout = new QVBoxLayout(this);
    m_pDeviceLabel = new QLabel(this);
    m_pDeviceLabel->setObjectName("m_pCCDDeviceLabel");
    pLayout->addWidget(m_pDeviceLabel);
    resize(420, 300);
}

CCDParam::~CCDParam() = default;

void CCDParam::Setup(const Vexmira::tagCfgBlock<152>& block, const Vexmira::CCameraParamCapability& ability,
                     const QString& strDeviceName)
{
    m_block = block;
    m_ability = ability;
    m_strDeviceName = strDeviceName;
    m_pDeviceLabel->setText(strDeviceName);
}

#include "moc_CCDParam.cpp"
