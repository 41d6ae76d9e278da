// The device and NVR configuration dialogs over the simulated world, opened as their pages open them,
// each beside a bare Qt dialog of the same widget count (ConfigDialogBench.h); the camera settings
// page in ConfigBenchCamera.cpp. Figures as key=value lines, one block per dialog.
#include "ConfigDialogBench.h"

#include "support/DevcfgHarness.h"
#include "ui_config/NvrPages/NVRConfigFixture.h"

#include <gtest/gtest.h>

namespace
{

// The rows of the dialog's page list an operator can click, with their texts.
std::vector<std::pair<int, std::string>> ShownRows(const QListWidget& list)
{
    // The row number is kept beside the text because hidden rows are left out: with row 1 of three
    // hidden, the entries hold rows 0 and 2, and entry 1 must open row 2.
    std::vector<std::pair<int, std::string>> vecRows;
    for (int i = 0; i < list.count(); ++i)
    {
        if (!list.item(i)->isHidden())
            vecRows.emplace_back(i, list.item(i)->text().simplified().toStdString());
    }
    return vecRows;
}

// Keeps order and length, so index i means the same page in the names and in the rows they came
// from.
std::vector<std::string> Names(const std::vector<std::pair<int, std::string>>& vecRows)
{
    std::vector<std::string> vecNames;
    for (const auto& row : vecRows)
        vecNames.push_back(row.second);
    return vecNames;
}

class DeviceConfigBench : public CDevcfgFixture
{
};

// The hybrid recorder: every page but ATM.
TEST_F(DeviceConfigBench, OpenVisitSaveClose)
{
    const auto hDevice = AddProfileDevice(196, "192.0.2.60");
    ASSERT_FALSE(hDevice.IsEmpty());
    // The dialog is built from the user ID, so the login comes before the ID is read.
    ASSERT_TRUE(hDevice->Login());
    const int32_t iUserID = hDevice->GetUserID();
    CBoxRecorder boxes;
    QWidget parent;
    parent.show();
    // Shared by two steps: fnPages fills it and fnVisit looks up the clicked row in it, so fnPages
    // has to run before any visit.
    std::vector<std::pair<int, std::string>> vecRows;
    VxBench::DialogSteps steps;
    steps.strName = "device";
    // The dialog returned stays alive until fnClose deletes it. When the device's data cannot be
    // shown it is deleted here and null is returned, so no half-filled dialog is left under the
    // parent.
    steps.fnOpen = [&]() -> QWidget*
    {
        auto* pConfig = new CDeviceConfig(iUserID, &parent);
        pConfig->SetTitle(QStringLiteral("Device Parameters"));
        if (!pConfig->ShowDeviceInfo())
        {
            delete pConfig;
            return nullptr;
        }
        pConfig->show();
        return pConfig;
    };
    steps.fnPages = [&](QWidget* pDialog)
    {
        vecRows = ShownRows(*Form(*static_cast<CDeviceConfig*>(pDialog)).m_pListWidget);
        return Names(vecRows);
    };
    steps.fnVisit = [&](QWidget* pDialog, size_t i)
    { ShowPage(*static_cast<CDeviceConfig*>(pDialog), vecRows[i].first); };
    // Goes to the general page first, so the save starts from the same page whichever one was
    // visited last.
    steps.fnSave = [&](QWidget* pDialog)
    {
        auto& dialog = *static_cast<CDeviceConfig*>(pDialog);
        ShowPage(dialog, CDeviceConfig::ROW_GENERAL);
        Save(dialog);
    };
    // Rejects, then deletes at once rather than through the event loop, so the pointer is dead
    // when this step returns.
    steps.fnClose = [](QWidget* pDialog)
    {
        static_cast<CDeviceConfig*>(pDialog)->reject();
        delete pDialog;
    };
    EXPECT_TRUE(VxBench::RunDialogBench(steps));
}

class NVRConfigBench : public CNVRConfigFixture
{
};

// The same five steps as for the device, on the recorder that the fixture holds in m_hNVR.
TEST_F(NVRConfigBench, OpenVisitSaveClose)
{
    AddMainNVR();
    ASSERT_FALSE(m_hNVR.IsEmpty());
    CNVRBoxes boxes;
    QWidget parent;
    parent.show();
    std::vector<std::pair<int, std::string>> vecRows;
    VxBench::DialogSteps steps;
    steps.strName = "nvr";
    steps.fnOpen = [&]() -> QWidget*
    {
        auto* pConfig = new CNVRConfig(&parent);
        // Here the ID is set after construction, so it must be in place before ShowDeviceInfo is
        // called.
        pConfig->SetUserID(m_hNVR->GetUserID());
        if (!pConfig->ShowDeviceInfo())
        {
            delete pConfig;
            return nullptr;
        }
        pConfig->show();
        return pConfig;
    };
    // Reads the list from the open dialog, since which rows are hidden is known only once it has
    // been filled.
    steps.fnPages = [&](QWidget* pDialog)
    {
        vecRows = ShownRows(*Form(*static_cast<CNVRConfig*>(pDialog)).m_pListWidget);
        return Names(vecRows);
    };
    steps.fnVisit = [&](QWidget* pDialog, size_t i)
    { ShowPage(*static_cast<CNVRConfig*>(pDialog), vecRows[i].first); };
    steps.fnSave = [&](QWidget* pDialog)
    {
        auto& dialog = *static_cast<CNVRConfig*>(pDialog);
        ShowPage(dialog, CNVRConfig::ROW_GENERAL);
        Save(dialog);
    };
    steps.fnClose = [](QWidget* pDialog)
    {
        static_cast<CNVRConfig*>(pDialog)->reject();
        delete pDialog;
    };
    EXPECT_TRUE(VxBench::RunDialogBench(steps));
}

} // namespace
