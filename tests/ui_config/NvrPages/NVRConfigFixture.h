#pragma once
// The NVR configuration dialog over a fresh application folder and the simulated world: the NVR "Main
// NVR" (type 202, 64 IP slots) registered and logged in, "root" signed in, the dialog opened as the NVR
// page opens it, edits through QTest, the writes read back from the SDK journal and the NVR's blocks.

#include "Pages/Config/NvrPages/CNVRConfig.h"
#include "Pages/Config/NvrPages/NVRWndConfigForm.h"
#include "Public/CWarningDlg.h"
#include "ui_nvrsms/NvrSmsFixture.h"

#include "InfoMgr/CGroupMgr.h"
#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "InfoMgr/UserMgr/CUserMgr.h"

#include <quadrel/SimControl.h>

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

// Answers every message and question box while it lives (OK, or Cancel from iCancelFrom on), keeping
// their texts in order.
class CNVRBoxes
{
public:
    explicit CNVRBoxes(int iCancelFrom = -1)
    {
        Texts().clear();
        CancelFrom() = iCancelFrom;
        m_pfnOld = SetMessageBoxHook(
            [](const QString&, const QString& strText, bool)
            {
                Texts() << strText;
                return CancelFrom() >= 0 && Texts().size() > CancelFrom() ? 0 : 1;
            });
    }
    ~CNVRBoxes() { SetMessageBoxHook(m_pfnOld); }
    CNVRBoxes(const CNVRBoxes&) = delete;
    CNVRBoxes& operator=(const CNVRBoxes&) = delete;

    static QStringList& Texts()
    {
        static QStringList s_lstTexts;
        return s_lstTexts;
    }

private:
    static int& CancelFrom()
    {
        static int s_iFrom = -1;
        return s_iFrom;
    }
    MessageBoxHook m_pfnOld = nullptr;
};

class CNVRConfigFixture : public CNvrSmsFixture
{
protected:
    using Row = CNVRConfig::PageRow;
    static constexpr const char* NVR_ADDRESS = "192.0.2.30";
    // The entry of the NVR's first IP channel in its IP-channel block.
    static constexpr int FIRST_ENTRY = 0;

    void TearDown() override
    {
        Vexmira::CConfigWriteGate::Remove();
        QuadrelSim::ClearFaults();
        CNvrSmsFixture::TearDown();
    }

    // The world's NVR of IP cameras only: 64 IP slots from channel 1, the first iCameras recording
    // cameras at 192.0.2.170 and on, the others empty.
    static QuadrelSim::DeviceSetup NVRSetup(int iCameras = 2)
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = QuadrelSim::DeviceKind::NVR;
        setup.deviceType = 202;
        setup.address = NVR_ADDRESS;
        setup.port = PORT;
        setup.serial = "SIM202-MAIN";
        setup.users.push_back({"admin", NvrPassword});
        setup.ipCount = 64;
        setup.firstIpChannel = 1;
        for (int j = 0; j < 64; ++j)
        {
            QuadrelSim::IPChannelSetup source;
            if (j >= FIRST_ENTRY && j < FIRST_ENTRY + iCameras)
            {
                source.address = "192.0.2." + std::to_string(170 + j - FIRST_ENTRY);
                source.port = PORT;
            }
            setup.ipSources.push_back(source);
        }
        return setup;
    }

    // The NVR in the world, registered as "Main NVR" with the account, and logged in; its world id.
    int AddMainNVR(const QuadrelSim::DeviceSetup& setup, const std::string& strUser = "admin",
                   const std::string& strPassword = NvrPassword)
    {
        const int id = AddWorld(setup);
        m_hNVR = NVRs()->AddNVRByAddress("Main NVR", NVR_ADDRESS, PORT, strUser, strPassword);
        EXPECT_FALSE(m_hNVR.IsEmpty());
        if (!m_hNVR.IsEmpty())
        {
            NVRList()->AddNVR(m_hNVR);
            EXPECT_TRUE(m_hNVR->Login());
        }
        return id;
    }
    int AddMainNVR() { return AddMainNVR(NVRSetup()); }

    // Cameras of one device in the group "Site": the encoder at 192.0.2.90, channels 1 upwards.
    std::vector<Vexmira::CHandle<Vexmira::CStream>> AddSiteCameras(size_t nCameras = 2)
    {
        QuadrelSim::DeviceSetup encoder = EncoderSetup("192.0.2.90");
        encoder.analogCount = static_cast<int>(nCameras);
        AddWorld(encoder);
        const auto hDevice = AddByAddress("site encoder", "192.0.2.90");
        std::vector<Vexmira::CHandle<Vexmira::CStream>> vecStreams;
        if (hDevice.IsEmpty() || !(hDevice->IsLogin() || hDevice->Login()))
            return vecStreams;
        std::vector<Vexmira::CHandle<Vexmira::CChannel>> vecChannels;
        hDevice->GetChannels(vecChannels);
        const auto hGroup = Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()->AddGroup("Site");
        for (size_t i = 0; i < nCameras && i < vecChannels.size(); ++i)
            vecStreams.push_back(hGroup->AddStream(vecChannels[i], -1));
        BuildModels();
        return vecStreams;
    }

    static int32_t NVRLSHOf(const Vexmira::CHandle<Vexmira::CStream>& hStream)
    {
        return hStream->GetChannel()->GetInfo()->NVRLSH;
    }

    // Opens the dialog as the NVR page does (its user id, the opening step) and runs the steps while it
    // is shown, with the journal cleared after opening. False when the opening step refused.
    bool RunConfig(const std::function<void(CNVRConfig&)>& fnSteps)
    {
        QWidget parent;
        parent.show();
        auto* pDialog = new CNVRConfig(&parent);
        QPointer<CNVRConfig> guard(pDialog);
        pDialog->SetUserID(m_hNVR->GetUserID());
        if (!pDialog->ShowDeviceInfo())
        {
            delete pDialog;
            return false;
        }
        pDialog->show();
        QuadrelSim::ClearJournal();
        fnSteps(*pDialog);
        delete guard.data();
        return true;
    }

    static Ui::NVRWndConfig& Form(CNVRConfig& dialog) { return *dialog.Form(); }
    static void ShowPage(CNVRConfig& dialog, int iRow) { Form(dialog).m_pListWidget->setCurrentRow(iRow); }
    static void Save(CNVRConfig& dialog) { QTest::mouseClick(Form(dialog).m_pSaveBtn, Qt::LeftButton); }
    static void Close(CNVRConfig& dialog) { QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton); }

    static void Type(QLineEdit* pEdit, const QString& strText)
    {
        pEdit->selectAll();
        QTest::keyClick(pEdit, Qt::Key_Delete);
        QTest::keyClicks(pEdit, strText);
    }

    // The notice last shown, once the queued notices have arrived.
    static QString LastNotice()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return Notices()->LastNotice();
    }

    // The writes of the journal: "<command>/<channel>" for a configuration block, else the call's name.
    static std::vector<std::string> JournalSets()
    {
        std::vector<std::string> vecSets;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        {
            if (entry.function == "QDR_SetDVRConfig")
                vecSets.push_back(Argument(entry.arguments, "command") + "/" +
                                  Argument(entry.arguments, "channel"));
            else if (entry.function == "QDR_RebootDVR" || entry.function == "QDR_RestoreConfig" ||
                     entry.function == "QDR_FormatDisk")
                vecSets.push_back(entry.function);
        }
        return vecSets;
    }
    static std::string Argument(const std::string& strArguments, const std::string& strName)
    {
        const size_t nAt = strArguments.find(strName + "=");
        if (nAt == std::string::npos)
            return {};
        const size_t nStart = nAt + strName.size() + 1;
        return strArguments.substr(nStart, strArguments.find(',', nStart) - nStart);
    }

    static std::vector<uint8_t> Peek(int id, uint32_t nCommand, int32_t iChannel = -1)
    {
        std::vector<uint8_t> vecBytes;
        QuadrelSim::PeekConfig(id, nCommand, iChannel, &vecBytes);
        return vecBytes;
    }

    // Every read of a command fails (the NVR refuses it) while the test runs.
    static void RefuseReads(uint32_t nCommand, uint32_t nError = 23)
    {
        QuadrelSim::Fault fault;
        fault.function = "QDR_GetDVRConfig";
        fault.error = nError;
        fault.command = nCommand;
        fault.count = 1000;
        QuadrelSim::InjectFault(fault);
    }
    static void RefuseWrites(uint32_t nCommand, uint32_t nError = 23)
    {
        QuadrelSim::Fault fault;
        fault.function = "QDR_SetDVRConfig";
        fault.error = nError;
        fault.command = nCommand;
        fault.count = 1000;
        QuadrelSim::InjectFault(fault);
    }

    // The module's checks of every change to a device, as the program installs them at start.
    static void InstallProgramGate()
    {
        Vexmira::CConfigWriteGate::tagChecks checks;
        checks.signedIn = [] { return Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->IsLoggedIn(); };
        checks.hasRight = [](Vexmira::RightKind kind, int32_t)
        { return Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(kind, -1); };
        checks.hasRightOnCamera = [](Vexmira::RightKind, int32_t, int32_t) { return false; };
        checks.isNVRLogin = [](int32_t iUserID) { return !NVRs()->GetNVRByUserID(iUserID).IsEmpty(); };
        Vexmira::CConfigWriteGate::Install(std::move(checks));
    }

    Vexmira::CHandle<Vexmira::CNVR> m_hNVR;
};
