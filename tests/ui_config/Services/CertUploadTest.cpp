// The 802.1X certificate rows of the Wi-Fi dialog against the yard camera's upload job, on a paused
// world clock: three uploads at once reach 100; a file that holds no certificate fails on the device;
// a link or an oversized file is refused before anything is sent; every end closes its handle once.
#include "NetDialogsSupport.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "Pages/Devices/CDeviceLoginJob.h"
#include "Public/CPathComboBox.h"
#include "Public/CPushButton.h"
#include "support/TimeLimitTestSupport.h"

#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>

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

    // One poll of each running row, as its timer would.
    static void Poll(CWifiSettings& dialog)
    {
        dialog.OnCAUploadTimer();
        dialog.OnUserUploadTimer();
        dialog.OnPrivateKeyUploadTimer();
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
        EXPECT_NE(pDialog->Upload(i).lHandle, -1);
    }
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
        EXPECT_EQ(pDialog->Upload(i).lHandle, -1);
        EXPECT_EQ(pDialog->Upload(i).pButton->text(), "Upload");
    }
    EXPECT_TRUE(NoticeSaid("Certificate uploading completed."));
    EXPECT_EQ(Count("QDR_UploadFile"), 3);
    EXPECT_EQ(Count("QDR_UploadClose"), 3);
    EXPECT_EQ(QuadrelSim::OpenJobHandles(m_id), 0);
    const std::vector<QuadrelSim::UploadedCertificate> taken = QuadrelSim::UploadedCertificates(m_id);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[2].kind, 2);
    EXPECT_EQ(taken[2].pem, PRIVATE_KEY);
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
        EXPECT_EQ(pDialog->Upload(0).lHandle, -1);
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
    ASSERT_NE(pDialog->Upload(0).lHandle, -1);
    QuadrelSim::AdvanceClock(3000);
    pDialog->OnCAUploadTimer();
    EXPECT_TRUE(NoticeSaid("Certificate uploading failed."));
    EXPECT_EQ(pDialog->Upload(0).lHandle, -1);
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
        EXPECT_EQ(Count("QDR_UploadClose"), 2);
        EXPECT_EQ(QuadrelSim::OpenJobHandles(m_id), 0);
    }
}

} // namespace
