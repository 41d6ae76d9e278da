#pragma once
// The device configuration dialog over the simulated world, opened the way an operator opens it
// (OpenDeviceConfig: right, login, first fetch, modal run): a device of a profile (its device type)
// in the world and in the device list, steps run while the dialog is up, edits through QTest, the
// writes read back from the SDK journal and the device's stored blocks (PeekConfig).

#include "InfoMgr/DeviceMgr/CAlarmIn.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Pages/Config/DevicePages/CDeviceConfig.h"
#include "Pages/Config/DevicePages/DeviceWndConfigForm.h"
#include "Pages/Devices/OpenDeviceConfig.h"
#include "Public/CWarningDlg.h"
#include "Public/ChaseDialog.h"
#include "ui_devices/DevicesTestFixture.h"

#include <quadrel/SimControl.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Answers every message and question box with OK while it lives, keeping their texts in order.
class CBoxRecorder
{
public:
    CBoxRecorder()
    {
        Texts().clear();
        m_pfnOld = SetMessageBoxHook(
            [](const QString&, const QString& strText, bool)
            {
                Texts() << strText;
                return 1;
            });
    }
    ~CBoxRecorder() { SetMessageBoxHook(m_pfnOld); }
    CBoxRecorder(const CBoxRecorder&) = delete;
    CBoxRecorder& operator=(const CBoxRecorder&) = delete;

    static QStringList& Texts()
    {
        static QStringList s_lstTexts;
        return s_lstTexts;
    }

private:
    MessageBoxHook m_pfnOld = nullptr;
};

class CDevcfgFixture : public CDevicesFixture
{
protected:
    // The world's answers take no world time unless a test says so.
    void SetUp() override
    {
        CDevicesFixture::SetUp();
        CDeviceConfig::SetUsagePollInterval(1000);
    }
    void TearDown() override
    {
        SetDeviceConfigWatcher({});
        CDevicesFixture::TearDown();
    }

    // A device of the profile: the device type with the channels, alarms and abilities of its kind.
    static QuadrelSim::DeviceSetup ProfileSetup(int iType, const std::string& strAddress)
    {
        QuadrelSim::DeviceSetup setup = EncoderSetup(strAddress);
        setup.deviceType = iType;
        setup.serial = "DEVCFG-" + std::to_string(iType) + "-" + strAddress;
        switch (iType)
        {
        case 31: // a camera: one channel, no IP channels, no alarm ports
            setup.kind = QuadrelSim::DeviceKind::Camera;
            setup.analogCount = 1;
            setup.alarmInCount = 0;
            setup.alarmOutCount = 0;
            setup.ipCount = 0;
            setup.zeroCount = 0;
            setup.alarmInputs.clear();
            setup.ipSources.clear();
            setup.ipAlarmInputs.clear();
            break;
        case 65: // the lobby's DVR: analog channels only
        case 118:
        case 200:
            setup.ipCount = 0;
            setup.ipSources.clear();
            setup.ipAlarmInputs.clear();
            break;
        case 202: // a recorder of IP cameras only
            setup.analogCount = 0;
            setup.alarmInputs.clear();
            break;
        case 2301: // a camera recorder: no alarm ports of its own
            setup.alarmInCount = 0;
            setup.alarmOutCount = 0;
            setup.alarmInputs.clear();
            setup.ipAlarmInputs.clear();
            break;
        default:
            break;
        }
        return setup;
    }

    // The profile's device in the world and in the device list; its world id in *pId.
    static Vexmira::CHandle<Vexmira::CDevice> AddProfileDevice(int iType, const std::string& strAddress,
                                                               int* pId = nullptr)
    {
        const int id = AddWorld(ProfileSetup(iType, strAddress));
        if (pId != nullptr)
            *pId = id;
        return AddByAddress("devcfg " + std::to_string(iType), strAddress);
    }

    // Opens the dialog through OpenDeviceConfig on a parent window and runs fnSteps while it is up,
    // with the journal cleared after the first fetch. The dialog is ended after the steps unless they
    // closed it. False when it did not open.
    static bool RunDialog(const Vexmira::CHandle<Vexmira::CDevice>& hDevice,
                          const std::function<void(CDeviceConfig&)>& fnSteps, QWidget* pParent = nullptr)
    {
        QWidget parent;
        parent.show();
        bool bRan = false;
        SetDeviceConfigWatcher(
            [&](CDeviceConfig* pConfig)
            {
                QuadrelSim::ClearJournal();
                QPointer<CDeviceConfig> guard(pConfig);
                QTimer::singleShot(0, pConfig,
                                   [&, guard]
                                   {
                                       bRan = true;
                                       fnSteps(*guard);
                                       if (!guard.isNull() && guard->isVisible())
                                           guard->reject();
                                   });
            });
        const bool bOpened = OpenDeviceConfig(hDevice, pParent != nullptr ? pParent : &parent);
        SetDeviceConfigWatcher({});
        return bOpened && bRan;
    }

    static Ui::DeviceWndConfig& Form(CDeviceConfig& dialog) { return *dialog.Form(); }

    // A byte of a page's record changed in its working copy, as an edit of the page would.
    static void Edit(CDeviceConfig& dialog, int iRow, const char* pszRecord, size_t nOffset, uint8_t uValue)
    {
        for (const PageRecord& record : std::as_const(dialog).Page(iRow).records)
        {
            if (std::strcmp(record.pszName, pszRecord) != 0)
                continue;
            const CRecordView view = record.view();
            ASSERT_FALSE(view.IsEmpty()) << pszRecord;
            ASSERT_LT(nOffset, view.nSize);
            view.pWorking[nOffset] = uValue;
            return;
        }
        ADD_FAILURE() << "no record " << pszRecord;
    }

    // The list row as an operator clicks it.
    static void ShowPage(CDeviceConfig& dialog, int iRow) { Form(dialog).m_pListWidget->setCurrentRow(iRow); }

    static void Save(CDeviceConfig& dialog) { QTest::mouseClick(Form(dialog).m_pSaveBtn, Qt::LeftButton); }

    // The sub-dialog a click on the launcher opens, fnSteps run on it (rejected afterwards unless the
    // steps closed it); false when none opened.
    static bool RunService(CDeviceConfig& dialog, QAbstractButton* pLauncher,
                           const std::function<void(CBaseDialog&)>& fnSteps)
    {
        // A launcher that reads the device first shows the wait dialog before its own: until its own is up,
        // the next look comes a moment later.
        struct State
        {
            bool bOpened = false;
            bool bReturned = false;
            std::function<void()> fnTry;
        };
        auto pState = std::make_shared<State>();
        pState->fnTry = [&dialog, &fnSteps, pWeak = std::weak_ptr<State>(pState)]
        {
            const std::shared_ptr<State> pLive = pWeak.lock();
            if (!pLive || pLive->bReturned)
                return;
            QWidget* pModal = QApplication::activeModalWidget();
            auto* pSub = qobject_cast<CBaseDialog*>(pModal);
            if (pSub == nullptr || pSub == &dialog || qobject_cast<ChaseDialog*>(pModal) != nullptr)
            {
                QTimer::singleShot(5, &dialog, pLive->fnTry);
                return;
            }
            pLive->bOpened = true;
            fnSteps(*pSub);
            if (pSub->isVisible())
                pSub->reject();
        };
        QTimer::singleShot(0, &dialog, pState->fnTry);
        pLauncher->click();
        pState->bReturned = true;
        return pState->bOpened;
    }

    // The title bar's close button, with every question answered OK (or Cancel from iCancelFrom on);
    // the questions asked.
    static QStringList Close(CDeviceConfig& dialog, int iCancelFrom = -1)
    {
        CQuestionAnswerer answerer(iCancelFrom);
        QTest::mouseClick(dialog.CloseButton(), Qt::LeftButton);
        return answerer.Asked();
    }

    // Every field the save's rules check holds a valid value; with bOnlyEmpty only the fields a page
    // left empty (pages that do not show their records yet).
    static void FillValid(CDeviceConfig& dialog, bool bOnlyEmpty = false)
    {
        Ui::DeviceWndConfig& ui = Form(dialog);
        // The General page shows the device's own number: kept while valid, it changes nothing.
        const qint64 iNumber = ui.m_plineEdit_DeviceNumber->text().trimmed().toLongLong();
        if (iNumber < 1 || iNumber > 255)
            ui.m_plineEdit_DeviceNumber->setText("255");
        for (const auto& [pEdit, strText] :
             std::vector<std::pair<QLineEdit*, QString>>{{ui.m_plineEdit_IPAddress, "192.0.2.90"},
                                                         {ui.m_plineEdit_IPAddress_6, "0.0.0.0"},
                                                         {ui.m_plineEdit_DevicePort, "2000"},
                                                         {ui.m_plineEdit_Mask, "255.255.255.0"},
                                                         {ui.m_plineEdit_Mask_6, "0.0.0.0"},
                                                         {ui.m_plineEdit_Gateway, "192.0.2.1"},
                                                         {ui.m_plineEdit_Gateway_6, "0.0.0.0"},
                                                         {ui.m_plineEdit_Multicast, ""},
                                                         {ui.m_plineEdit_HttpPort, "65535"},
                                                         {ui.m_plineEdit_RtspPort, "554"},
                                                         {ui.m_plineEdit_MTU, "500"},
                                                         {ui.m_plineEdit_MTU_6, "9676"},
                                                         {ui.m_plineEdit_IP, "192.0.2.9"}})
        {
            // A page built on its first visit has no fields before it.
            if (pEdit != nullptr && (!bOnlyEmpty || pEdit->text().isEmpty()))
                pEdit->setText(strText);
        }
        if (bOnlyEmpty)
            return;
        if (ui.m_pcomboBox_InputMode != nullptr)
            ui.m_pcomboBox_InputMode->setCurrentIndex(0);
        ui.m_pChkBoxEnableDST->setChecked(false);
        ui.m_pStartMonthComboBox->setCurrentIndex(0);
        ui.m_pEndMonthComboBox->setCurrentIndex(1);
    }

    static void Type(QLineEdit* pEdit, const QString& strText)
    {
        pEdit->selectAll();
        QTest::keyClick(pEdit, Qt::Key_Delete);
        QTest::keyClicks(pEdit, strText);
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
            else if (entry.function.rfind("QDR_Set", 0) == 0 &&
                     entry.function != "QDR_SetExceptionCallBack_V30" &&
                     entry.function.find("Callback") == std::string::npos &&
                     entry.function.find("CallBack") == std::string::npos)
                vecSets.push_back(entry.function);
        }
        return vecSets;
    }

    // The reads of configuration blocks: "<command>/<channel>".
    static std::vector<std::string> JournalGets()
    {
        std::vector<std::string> vecGets;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        {
            if (entry.function == "QDR_GetDVRConfig")
                vecGets.push_back(Argument(entry.arguments, "command") + "/" +
                                  Argument(entry.arguments, "channel"));
        }
        return vecGets;
    }

    // The device reads: "<command>/<channel>" for configuration blocks, "ability <n>" for capabilities,
    // else the call's name.
    static std::vector<std::string> JournalReads()
    {
        std::vector<std::string> vecReads;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        {
            if (entry.function == "QDR_GetDVRConfig")
                vecReads.push_back(Argument(entry.arguments, "command") + "/" +
                                   Argument(entry.arguments, "channel"));
            else if (entry.function == "QDR_GetDeviceAbility")
                vecReads.push_back("ability " + Argument(entry.arguments, "ability"));
            else if (entry.function.rfind("QDR_Get", 0) == 0 && entry.function != "QDR_GetLastError" &&
                     entry.function != "QDR_GetErrorMsg")
                vecReads.push_back(entry.function);
        }
        return vecReads;
    }

    static int CountAbilityQueries(uint32_t nAbility)
    {
        int iCount = 0;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        {
            if (entry.function == "QDR_GetDeviceAbility" &&
                Argument(entry.arguments, "ability") == std::to_string(nAbility))
                ++iCount;
        }
        return iCount;
    }

    // The name of an alarm input in the device list.
    static std::string AlarmInName(const Vexmira::CHandle<Vexmira::CDevice>& hDevice, int iNumber)
    {
        std::vector<Vexmira::CHandle<Vexmira::CAlarmIn>> vecInputs;
        hDevice->GetAlarmIns(vecInputs);
        for (const auto& hInput : vecInputs)
        {
            if (hInput->GetNumber() == iNumber)
                return hInput->GetName();
        }
        return "no input";
    }

    static std::vector<uint8_t> Peek(int id, uint32_t nCommand, int32_t iChannel = -1)
    {
        std::vector<uint8_t> vecBytes;
        EXPECT_TRUE(QuadrelSim::PeekConfig(id, nCommand, iChannel, &vecBytes));
        return vecBytes;
    }

    // The offsets where two blocks differ.
    static std::vector<size_t> ChangedOffsets(const std::vector<uint8_t>& vecBefore,
                                              const std::vector<uint8_t>& vecAfter)
    {
        std::vector<size_t> vecOffsets;
        for (size_t i = 0; i < std::max(vecBefore.size(), vecAfter.size()); ++i)
        {
            if (i >= vecBefore.size() || i >= vecAfter.size() || vecBefore[i] != vecAfter[i])
                vecOffsets.push_back(i);
        }
        return vecOffsets;
    }

    // The value of "name=value" in a journal entry's arguments.
    static std::string Argument(const std::string& strArguments, const std::string& strName)
    {
        const std::string strKey = strName + "=";
        size_t nAt = 0;
        while ((nAt = strArguments.find(strKey, nAt)) != std::string::npos)
        {
            if (nAt == 0 || strArguments[nAt - 1] == ' ' || strArguments[nAt - 1] == ',')
            {
                const size_t nBegin = nAt + strKey.size();
                const size_t nEnd = strArguments.find(',', nBegin);
                return strArguments.substr(nBegin,
                                           nEnd == std::string::npos ? std::string::npos : nEnd - nBegin);
            }
            nAt += strKey.size();
        }
        return std::string();
    }
};
