#pragma once
// What the network dialog tests share: the dialogs built as their openers build them, the capability of
// a wireless device with WPS, the balloon's text and the widget texts a person could read.

#include "support/BalloonTestSupport.h"
#include "support/DevcfgHarness.h"
#include "support/ShownTexts.h"

#include "InfoMgr/CapabilitySet/CNetworkSettingCapability.h"
#include "Pages/Config/Services/CSNMPSettings.h"
#include "Pages/Config/Services/CSocksCfg.h"
#include "Pages/Config/Services/CWifiSelect.h"
#include "Pages/Config/Services/CWifiSettings.h"
#include "Pages/Config/Services/UPnPSettings.h"
#include "Public/CToolTip.h"
#include "Public/RecordFields.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

// The SNMP dialog as its opener builds it (v3 offered: the tall form).
inline std::unique_ptr<CSNMPSettings> OpenSnmp(QWidget* pParent, const std::vector<uint8_t>& record, bool bV3)
{
    auto pDialog = std::make_unique<CSNMPSettings>(pParent);
    pDialog->SetTitle(QStringLiteral("SNMP Settings"));
    if (bV3)
        pDialog->setFixedSize(391, 680);
    pDialog->InitialControls(true, true, bV3);
    std::memcpy(pDialog->m_struSnmpCfg.data(), record.data(),
                std::min(record.size(), pDialog->m_struSnmpCfg.size()));
    pDialog->ShowSettings();
    return pDialog;
}

// A wireless device's capability: every security mode, both WPS connect types, WPS on or off.
inline const Vexmira::CNetworkSettingCapability& WpsCapability()
{
    static const Vexmira::CNetworkSettingCapability s_cap = []
    {
        Vexmira::CNetworkSettingCapability cap;
        cap.valid = true;
        cap.WirelessSetting.valid = true;
        cap.WirelessSetting.NetworkMode.AssignValues({0, 1});
        cap.WirelessSetting.SecurityMode.valid = true;
        cap.WirelessSetting.SecurityMode.codes = {0, 1, 2, 3, 4, 5};
        cap.WPS.valid = true;
        cap.WPS.Enabled.AssignValues({0, 1});
        cap.WPS.WPSConnect.AssignValues({0, 1});
        return cap;
    }();
    return s_cap;
}

// Every text a person could read or copy out of the dialog holds none of the stored secret.
inline void ExpectNoSecret(const QWidget& dialog, const QString& strSecret)
{
    for (const QString& strText : ShownTexts(dialog))
        EXPECT_FALSE(strText.contains(strSecret)) << strText.toStdString();
}
