// The 802.1X certificate rows of the Wi-Fi dialog against the yard camera's upload job, on a paused
// world clock: three uploads at once reach 100; a file that holds no certificate fails on the device;
// a link or an oversized file is refused before anything is sent; every end closes its handle once.
#include "NetDialogsSupport.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "Public/CPathComboBox.h"
#include "Public/CPushButton.h"
#include "support/TimeLimitTestSupport.h"
#include "support/WaitDialogCancel.h"

#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <filesystem>

namespace
{

constexpr char CERTIFICATE[] = "-----BEGIN CERTIFICATE-----\nMIIBvexmira\n-----END CERTIFICATE-----\n";
constexpr char PRIVATE_KEY[] = "-----BEGIN PRIVATE KEY-----\nMIIEvexmira\n-----END PRIVATE KEY-----\n";

class CertUpload : public CDevcfgFixture
{
protected:
    void SetUp() override
    {
        CDevcfgFixture::SetUp();
        QuadrelSim::PauseClock();
        ASSERT_TRUE(m_dir.isValid());
        m_hDevice = AddProfileDevice(31, "192.0.2.51", &m_id);
        m_lUserID = CDeviceLoginJob::LoginForUse(m_hDevice, nullptr);
        ASSERT_GE(m_lUserID, 0);
    }

    void TearDown() override
    {
        QuadrelSim::ResumeClock();
        CDevcfgFixture::TearDown();
    }

    QString File(const QString& strName, const QByteArray& bytes) const
    {
        const QString strPath = m_dir.path() + "/" + strName;
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return strPath;
    }

    std::unique_ptr<CWifiSettings> Open()
    {
        auto pDialog = std::make_unique<CWifiSettings>();
        pDialog->m_lUserID = m_lUserID;
        pDialog->m_pNetCap = &WpsCapability();
        std::memcpy(pDialog->m_struWifiCfg.data() + 108, "Lab-Ent", 7);
        WriteRecordField(pDialog->m_struWifiCfg, 144, 4, 5u);
        pDialog->m_struWifiCfg[149] = 2; // EAP-TLS: all three rows
        pDialog->ShowSettings();
        pDialog->show();
        return pDialog;
    }

    static void Choose(const CWifiSettings::UploadRow& row, const QString& strPath)
    {
        row.pPath->clear();
        row.pPath->addItem(strPath);
        row.pPath->setCurrentIndex(0);
    }

    static int Count(const char* pszFunction)
    {
        int iCount = 0;
        for (const QuadrelSim::JournalEntry& entry : QuadrelSim::Journal())
            iCount += entry.function == pszFunction ? 1 : 0;
        return iCount;
    }

    static QString LastNotice() { return CBusinessInterfaceMgr::Instance()->LastNotice(); }

    static bool NoticeSaid(const QString& strText)
    {
        return QTest::qWaitFor([&] { return LastNotice() == strText; }, TimeLimit(5000));
    }

    // Every row's start or query out on its worker has come back.
    static bool Answered(const CWifiSettings& dialog)
    {
        return QTest::qWaitFor(
            [&dialog]
            {
                for (int i = 0; i < 3; ++i)
                {
                    if (dialog.Upload(i).call.IsPending())
                        return false;
                }
                return true;
            },
            TimeLimit(5000));
    }

    // One poll of each running row, as its timer would, answered.
    static void Poll(CWifiSettings& dialog)
    {
        ASSERT_TRUE(Answered(dialog));
        dialog.OnCAUploadTimer();
        dialog.OnUserUploadTimer();
        dialog.OnPrivateKeyUploadTimer();
        ASSERT_TRUE(Answered(dialog));
    }

    // Every handle the device gave was closed (from a worker), n in all.
    bool AllClosed(int n) const
    {
        return QTest::qWaitFor(
            [&] { return Count("QDR_UploadClose") == n && QuadrelSim::OpenJobHandles(m_id) == 0; },
            TimeLimit(5000));
    }

    QTemporaryDir m_dir{QDir::tempPath() + "/vx cert XXXXXX"};
    Vexmira::CHandle<Vexmira::CDevice> m_hDevice;
    int m_id = -1;
    int32_t m_lUserID = -1;
};

TEST_F(CertUpload, ThreeUploadsAtOnceReachAHundredAndEachHandleClosesOnce)
{
    const auto pDialog = Open();
    const QString files[] = {File("ca.pem", CERTIFICATE), File("user.pem", CERTIFICATE),
                             File("key.pem", PRIVATE_KEY)};
    QuadrelSim::ClearJournal();
    for (int i = 0; i < 3; ++i)
    {
        Choose(pDialog->Upload(i), files[i]);
        pDialog->Upload(i).pButton->click();
        EXPECT_EQ(pDialog->Upload(i).pButton->text(), "Stop");
        EXPECT_TRUE(pDialog->Upload(i).Running());
    }
    // Started before the world's clock moves on.
    ASSERT_TRUE(Answered(*pDialog));
    // While they run OK does nothing.
    QTest::mouseClick(pDialog->OkButton(), Qt::LeftButton);
    EXPECT_TRUE(pDialog->isVisible());
    QuadrelSim::AdvanceClock(1000);
    Poll(*pDialog);
    EXPECT_EQ(pDialog->Upload(0).pProgress->value(), 40);
    EXPECT_TRUE(pDialog->Uploading());
    QuadrelSim::AdvanceClock(2000);
    Poll(*pDialog);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(pDialog->Upload(i).pProgress->value(), 100);
        EXPECT_FALSE(pDialog->Upload(i).Running());
        EXPECT_EQ(pDialog->Upload(i).pButton->text(), "Upload");
    }
    EXPECT_TRUE(NoticeSaid("Certificate uploading completed."));
    EXPECT_EQ(Count("QDR_UploadFile"), 3);
    EXPECT_EQ(Count("QDR_UploadClose"), 3);
    EXPECT_EQ(QuadrelSim::OpenJobHandles(m_id), 0);
    const std::vector<QuadrelSim::UploadedCertificate> taken = QuadrelSim::UploadedCertificates(m_id);
    ASSERT_EQ(taken.size(), 3u);
    // The three start on workers side by side, so the device takes them in any order.
    const auto key =
        std::find_if(taken.begin(), taken.end(),
                     [](const QuadrelSim::UploadedCertificate& c) { return c.pem == PRIVATE_KEY; });
    ASSERT_NE(key, taken.end());
    EXPECT_EQ(key->kind, 2);
}

TEST_F(CertUpload, WhatIsNoRegularSmallFileIsRefusedBeforeAnythingIsSent)
{
    const QString strCertificate = File("ca.pem", CERTIFICATE);
    const QString strLink = m_dir.path() + "/link.pem";
    std::filesystem::create_symlink(strCertificate.toStdString(), strLink.toStdString());
    const QString strBig = File("big.pem", QByteArray(64 * 1024 + 1, 'A'));
    const auto pDialog = Open();
    for (const QString& strPath : {strLink, strBig, m_dir.path(), m_dir.path() + "/missing.pem"})
    {
        SCOPED_TRACE(strPath.toStdString());
        QuadrelSim::ClearJournal();
        Choose(pDialog->Upload(0), strPath);
        pDialog->Upload(0).pButton->click();
        EXPECT_TRUE(NoticeSaid("Certificate uploading failed."));
        EXPECT_EQ(Count("QDR_UploadFile"), 0);
        EXPECT_FALSE(pDialog->Upload(0).Running());
    }
    // Blanks only count as no path.
    CToolTip::HideText();
    Choose(pDialog->Upload(0), "   ");
    pDialog->Upload(0).pButton->click();
    EXPECT_EQ(Balloon(), "Certificate file path cannot be empty.");
}

TEST_F(CertUpload, AFileWithoutACertificateFailsOnTheDevice)
{
    const auto pDialog = Open();
    Choose(pDialog->Upload(0), File("notes.pem", "just some notes\n"));
    pDialog->Upload(0).pButton->click();
    ASSERT_TRUE(pDialog->Upload(0).Running());
    ASSERT_TRUE(Answered(*pDialog));
    QuadrelSim::AdvanceClock(3000);
    Poll(*pDialog);
    EXPECT_TRUE(NoticeSaid("Certificate uploading failed."));
    EXPECT_FALSE(pDialog->Upload(0).Running());
    EXPECT_EQ(QuadrelSim::OpenJobHandles(m_id), 0);
    EXPECT_TRUE(QuadrelSim::UploadedCertificates(m_id).empty());
}

// Stop, Cancel and closing the dialog while uploads run: every handle is closed exactly once.
TEST_F(CertUpload, ClosingDuringUploadsClosesEachHandleOnce)
{
    const QString strCertificate = File("ca.pem", CERTIFICATE);
    const QString strKey = File("key.pem", PRIVATE_KEY);
    for (const int iEnd : {0, 1, 2})
    {
        SCOPED_TRACE(iEnd);
        auto pDialog = Open();
        QuadrelSim::ClearJournal();
        Choose(pDialog->Upload(0), strCertificate);
        Choose(pDialog->Upload(2), strKey);
        pDialog->Upload(0).pButton->click();
        pDialog->Upload(2).pButton->click();
        ASSERT_TRUE(pDialog->Uploading());
        if (iEnd == 0)
        {
            pDialog->Upload(0).pButton->click();
            EXPECT_TRUE(NoticeSaid("Stopping certificate uploading completed."));
            EXPECT_EQ(pDialog->Upload(0).pButton->text(), "Upload");
            QTest::mouseClick(pDialog->CancelButton(), Qt::LeftButton);
        }
        else if (iEnd == 1)
            QTest::mouseClick(pDialog->CloseButton(), Qt::LeftButton);
        else
            pDialog.reset();
        if (pDialog)
        {
            EXPECT_FALSE(pDialog->isVisible());
            EXPECT_FALSE(pDialog->Uploading());
            pDialog.reset();
        }
        EXPECT_TRUE(AllClosed(2));
    }
}

// A device that holds an upload's start, a state query or its close: the window answers and Cancel closes
// it at once, the call still held; once the call returns, the handle is closed from a worker and nothing
// reaches the closed dialog.
TEST_F(CertUpload, AHeldUploadCallHoldsNoWindow)
{
    const QString strCertificate = File("ca.pem", CERTIFICATE);
    for (const std::string strHeld : {"QDR_UploadFile", "QDR_GetUploadState", "QDR_UploadClose"})
    {
        SCOPED_TRACE(strHeld);
        auto release = ReleaseHangsAtEnd();
        const auto pDialog = Open();
        QuadrelSim::ClearJournal();
        Choose(pDialog->Upload(0), strCertificate);
        QuadrelSim::Fault hang;
        hang.function = strHeld;
        hang.delayMs = -1;
        if (strHeld == "QDR_UploadFile")
            QuadrelSim::InjectFault(hang);
        pDialog->Upload(0).pButton->click();
        if (strHeld != "QDR_UploadFile")
        {
            ASSERT_TRUE(Answered(*pDialog));
            QuadrelSim::InjectFault(hang);
            if (strHeld == "QDR_GetUploadState")
            {
                QuadrelSim::AdvanceClock(500);
                pDialog->OnCAUploadTimer();
            }
            else
            {
                pDialog->Upload(0).pButton->click();
                EXPECT_TRUE(NoticeSaid("Stopping certificate uploading completed."));
                EXPECT_FALSE(pDialog->Uploading());
            }
        }
        ASSERT_TRUE(QTest::qWaitFor([] { return QuadrelSim::HangingCalls() >= 1; }, TimeLimit(5000)));
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom("-", nullptr, false);
        ASSERT_TRUE(NoticeSaid("-"));
        CGuiGapProbe probe;
        // Ticks while the call is held send nothing more.
        int iTurns = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&]
            {
                pDialog->OnCAUploadTimer();
                return ++iTurns > 5;
            },
            TimeLimit(1000)));
        EXPECT_EQ(QuadrelSim::HangingCalls(), 1);
        ExpectFreedAtOnce(
            FreeWhileHung(probe, [&] { QTest::mouseClick(pDialog->CancelButton(), Qt::LeftButton); }));
        EXPECT_FALSE(pDialog->isVisible());
        release.dismiss();
        QuadrelSim::ReleaseHangs();
        EXPECT_TRUE(AllClosed(1));
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(TimeLimit(10000)));
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(LastNotice(), "-");
    }
}

} // namespace
