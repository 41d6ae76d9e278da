#pragma once
// The camera settings page's side of the ConfigPageRoundTrip test, for each test program with camera
// rows: the rows' helpers here, the test itself in CameraRoundTripRun.h (included once per program,
// after its rows are registered).
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Pages/Config/CameraPages/CStreamConfig.h"
#include "Pages/Config/CameraPages/CStreamPreviewWnd.h"
#include "Pages/Config/CameraPages/StreamCfgCopy.h"
#include "Pages/Config/CameraPages/ui_CStreamConfigClass.h"
#include "Public/CSingleton.h"
#include "Public/Model/CModelMgr.h"
#include "support/DevcfgRoundTrip.h"
#include "support/ModalTestSupport.h"
#include "ui_players/LiveWorldFixture.h"

#include <quadrel/SimControl.h>

#include <QTest>

#include <cctype>
#include <memory>

namespace CameraRoundTrip
{

// The writes of the page: the dialog's writes, and each single picture value as
// "6106/<value index>=<value>".
inline std::vector<std::string> CameraSets()
{
    std::vector<std::string> vecSets = CRoundTripAccess::JournalSets();
    for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
    {
        if (entry.function != "QDR_RemoteControl")
            continue;
        const QStringList bytes =
            QString::fromStdString(CRoundTripAccess::Argument(entry.arguments, "bytes")).split(' ');
        auto word = [&bytes](int iAt)
        {
            uint32_t n = 0;
            for (int i = 3; i >= 0; --i)
                n = (n << 8) | bytes.value(iAt + i).toUInt(nullptr, 16);
            return n;
        };
        vecSets.push_back(CRoundTripAccess::Argument(entry.arguments, "command") + "/" +
                          std::to_string(word(4)) + "=" + std::to_string(word(8)));
    }
    return vecSets;
}

inline Ui::CStreamConfigClass& PageForm(CStreamConfig& page)
{
    return *page.Form();
}

// The camera settings page shown with the camera chosen (the group model rebuilt first for it).
inline std::unique_ptr<CStreamConfig> ShowSettingsPage(const Vexmira::CHandle<Vexmira::CStream>& hCamera)
{
    Vexmira::CSingleton<CModelMgr>::GetInstance()->Rebuild();
    auto pPage = std::make_unique<CStreamConfig>();
    pPage->resize(1003, 706);
    pPage->show();
    pPage->OnPageOpen();
    EXPECT_TRUE(pPage->SelectStream(hCamera));
    return pPage;
}

inline RoundTripRow CameraRow(const std::string& strName, const std::string& strPage, int iProfile = -1)
{
    RoundTripRow row;
    row.strName = strName;
    row.strCameraPage = strPage;
    row.iProfile = iProfile;
    return row;
}

} // namespace CameraRoundTrip
