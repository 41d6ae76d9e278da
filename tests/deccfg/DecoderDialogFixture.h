#pragma once
// A decoder configuration dialog on a decoder of the simulated world, logged in under its own login id,
// with the pop-up texts and the questions it shows recorded; the world's clock stands still.

#include "module/CWallRights.h"
#include "support/ModalTestSupport.h"
#include "ui/DecoderConfig/CDecoderConfig.h"
#include "ui/DecoderConfig/ui_DecodeWndConfig.h"
#include "ui/TvWall/CInfoPopup.h"
#include "ui/TvWall/CWarnDlg.h"

#include "InfoMgr/CapabilitySet/CConfigWriteGate.h"
#include "Public/CSingleton.h"

#include <quadrel/Quadrel.h>
#include <quadrel/SimControl.h>

#include <QApplication>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// The dialog's own state, for the tests.
class CDecoderConfigProbe : public Wallux::CDecoderConfig
{
public:
    using CDecoderConfig::CDecoderConfig;
    using CDecoderConfig::m_bNeedReboot;
    using CDecoderConfig::m_pUpgradeTimer;
    using CDecoderConfig::m_upgradePoll;
    // The Other page's save result ("Other" in the report).
    int& m_iSaveRetOther = m_pOtherPage->m_iSaveRet;
};

class DecoderDialogWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QuadrelSim::ResetWorld();
        ASSERT_TRUE(QDR_Init());
        QuadrelSim::PauseClock();
        Vexmira::CSingleton<Wallux::CWallRights>::GetInstance()->SetDecoderManageRight(true);
        Wallux::SetInfoPopupObserver([this](const QString& strText) { m_lstPopups << strText; });
        // Every question is answered as m_iAnswer says, and its text kept.
        m_pAnswerer = new QTimer;
        m_pAnswerer->setInterval(5);
        QObject::connect(m_pAnswerer, &QTimer::timeout, m_pAnswerer,
                         [this]
                         {
                             auto* pBox = qobject_cast<Wallux::CWarnDlg*>(QApplication::activeModalWidget());
                             if (pBox == nullptr || !pBox->isVisible())
                                 return;
                             m_lstQuestions << pBox->GetBrowser()->toPlainText();
                             pBox->done(m_iAnswer);
                         });
        m_pAnswerer->start();
    }

    void TearDown() override
    {
        delete m_pAnswerer;
        m_pDialog.reset();
        Wallux::SetInfoPopupObserver({});
        QDR_Cleanup();
        QuadrelSim::ResumeClock();
        QuadrelSim::ResetWorld();
    }

    // A decoder (or another device) of the type in the world and the dialog opened on it; the world id.
    int OpenOn(int iType, const std::string& strAddress = "192.0.2.70",
               QuadrelSim::DeviceKind kind = QuadrelSim::DeviceKind::Decoder,
               const std::function<void(QuadrelSim::DeviceSetup&)>& fnSetup = {})
    {
        QuadrelSim::DeviceSetup setup;
        setup.kind = kind;
        setup.name = "decoder";
        setup.address = strAddress;
        setup.deviceType = iType;
        setup.users = {{"admin", "Dec-pw-31"}};
        if (fnSetup)
            fnSetup(setup);
        std::string strError;
        const int iId = QuadrelSim::AddDevice(setup, &strError);
        EXPECT_GT(iId, 0) << strError;
        QDR_DEVICEINFO_V30 info{};
        m_lUserID = QDR_Login_V30(strAddress.c_str(), 8000, "admin", "Dec-pw-31", &info);
        EXPECT_GE(m_lUserID, 0);
        m_pDialog = std::make_unique<CDecoderConfigProbe>(nullptr, m_lUserID);
        EXPECT_TRUE(m_pDialog->ShowDeviceInfo());
        return iId;
    }

    Ui_DecodeWndConfig& Ui() const { return *m_pDialog->Form(); }
    QString LastPopup() const { return m_lstPopups.isEmpty() ? QString() : m_lstPopups.last(); }

    std::unique_ptr<CDecoderConfigProbe> m_pDialog;
    int32_t m_lUserID = -1;
    QStringList m_lstPopups;
    QStringList m_lstQuestions;
    int m_iAnswer = 1;
    QTimer* m_pAnswerer = nullptr;
};

// Readable texts in the failure messages.
inline void PrintTo(const QString& strText, std::ostream* pStream)
{
    *pStream << '"' << strText.toStdString() << '"';
}
