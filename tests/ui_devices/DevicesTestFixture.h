#pragma once
// The device dialogs and the device page over a fresh application folder and the simulated world:
// "root" signed in, the shared models built, notices readable. A login whose wait was cancelled is
// waited for before the module goes.

#include "Pages/Devices/CAddDvrDialog.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "Public/CToolTip.h"
#include "Public/CWarningDlg.h"
#include "Public/Model/CTempSettings.h"
#include "support/AddDeviceDialogDriver.h"
#include "support/ModalTestSupport.h"
#include "ui_shell/ShellTestFixture.h"

#include <kolt/Kolt.h>
#include <quadrel/SimControl.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>

// Answers every question box that opens while it lives (OK, or Cancel from the given one on), and
// keeps their texts.
class CQuestionAnswerer : public QObject
{
public:
    explicit CQuestionAnswerer(int iCancelFrom = -1) : m_iCancelFrom(iCancelFrom)
    {
        connect(&m_timer, &QTimer::timeout, this,
                [this]
                {
                    auto* pBox = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget());
                    if (pBox == nullptr || pBox == m_pLast)
                        return;
                    m_pLast = pBox;
                    const bool bCancel = m_iCancelFrom >= 0 && m_lstAsked.size() >= m_iCancelFrom;
                    m_lstAsked << pBox->GetText();
                    QTest::mouseClick(bCancel ? pBox->CancelButton() : pBox->OkButton(), Qt::LeftButton);
                });
        m_timer.start(10);
    }
    QStringList Asked() const { return m_lstAsked; }

private:
    QTimer m_timer;
    QPointer<CWarningDlg> m_pLast;
    QStringList m_lstAsked;
    int m_iCancelFrom;
};

class CDevicesFixture : public CShellFixture
{
protected:
    void SetUp() override
    {
        CShellFixture::SetUp();
        CTempSettings::Clear();
        BuildModels();
    }

    void TearDown() override
    {
        QuadrelSim::ReleaseHangs();
        CDeviceLoginJob::WaitForDropped();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CToolTip::HideText();
        CTempSettings::Clear();
        CShellFixture::TearDown();
    }

    // The password of the demo device, never written whole into a source file.
    static std::string DemoPassword() { return "Lobby-Demo-" + std::to_string(2024); }

    // The demo device "Lobby" in the world; the add dialog that opens next is answered for it and is
    // expected to offer the import.
    static void AddDemoLobbyThroughDialog()
    {
        QuadrelSim::DeviceSetup setup = EncoderSetup("192.0.2.10");
        setup.users = {{"admin", DemoPassword()}};
        AddWorld(setup);
        QuadrelSim::ClearJournal();
        AnswerDeviceDialog({{"m_pNickNameLEdit", "Lobby"},
                            {"m_pIpLEdit", "192.0.2.10"},
                            {"m_pPortLEdit", "8000"},
                            {"m_pUserNameLEdit", "admin"},
                            {"m_pPasswordLEdit", QString::fromStdString(DemoPassword())}},
                           false,
                           [](CAddDvrDialog* pDialog)
                           {
                               EXPECT_EQ(pDialog->OkButton()->text(), "Add");
                               EXPECT_TRUE(pDialog->IsImportToGroup());
                           });
    }

    static QLineEdit* Field(const QWidget& dialog, const char* pszName)
    {
        return dialog.findChild<QLineEdit*>(QString::fromLatin1(pszName));
    }

    // The balloon the dialog showed last; empty when none is up.
    static QString Balloon()
    {
        return CToolLabel::Instance() != nullptr && CToolLabel::Instance()->isVisible()
                   ? CToolLabel::Instance()->text()
                   : QString();
    }

    // Whether any file below the folder holds the text.
    static bool FolderHolds(const std::string& strFolder, const std::string& strText)
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(strFolder, error))
        {
            if (!entry.is_regular_file())
                continue;
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string strBytes((std::istreambuf_iterator<char>(file)),
                                       std::istreambuf_iterator<char>());
            if (strBytes.find(strText) != std::string::npos)
                return true;
        }
        return false;
    }

    // Logins of the SDK journal and whether each ran off this (the GUI) thread.
    static std::vector<bool> LoginsOffThisThread()
    {
        std::vector<bool> vecOff;
        const int32_t iSelf = KOLT_Thread_GetSelfId();
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
        {
            if (entry.function == "QDR_Login_V30")
                vecOff.push_back(entry.threadId != iSelf);
        }
        return vecOff;
    }

    // Runs the action once a modal dialog of that class is up, then lets it go on.
    template <typename T = QWidget>
    static void WhenModal(std::type_identity_t<std::function<void(T*)>> fnAction)
    {
        ::WhenModal<T>(fnAction);
    }
};
