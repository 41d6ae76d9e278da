// The local file player over real clips of the test world: speed steps, seeking, snapshots, drops,
// the end of a file, and what it keeps and refuses.
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "InfoMgr/CSystemParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CPasswordHash.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PlayWnd/CBasePlayWnd.h"
#include "PlayWnd/CPlaySlider.h"
#include "PlayWnd/CPlayWndFrame.h"
#include "Playback/CPlaybackLocal.h"
#include "Public/CSingleton.h"
#include "infomgr/InfoMgrTestFixture.h"
#include "support/TimeLimitTestSupport.h"

#include <rendo/RendoControl.h>
#include <vxstream/TestPattern.h>

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <sodium.h>

namespace
{

// VX_BINARY_DIR must be a string literal, because the compiler joins it to the folder text here;
// pszName is then added as UTF-8.
QString Media(const char* pszName)
{
    return QString::fromUtf8(VX_BINARY_DIR "/bin/media/") + pszName;
}

// Fixture that gives a test a signed-in super user, a folder for clips and a capture folder below
// it. Much of what it sets up is process-wide (users, hash limits, file time scale), so TearDown
// has to put it back or the next test starts from a changed state. The helpers look into the
// dialog by object name and poll, because the player's buttons and labels may change only after
// events have run.
class LocalPlayerTest : public CInfoMgrFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, since m_strFolder is built below from its m_strAppDir.
        CInfoMgrFixture::SetUp();
        // TearDown does not destroy this instance, so later tests in the same process find it and
        // skip the creation.
        if (CBusinessInterfaceMgr::GetInstance() == nullptr)
        {
            CBusinessInterfaceMgr::CreateInstance(QCoreApplication::instance());
        }
        RendoControl_SetSoundSink(RendoSoundSink::Counting);
        RendoControl_SetFileTimeScale(1.0);
        // The options change only for a signed-in user who may change them.
        Vexmira::CPasswordHash::SetLimits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        // The limits above are libsodium's lowest and have to be in place before the user is
        // registered and logged in, otherwise the password work would run at its normal cost.
        Vexmira::CUserMgr& users = *Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance();
        users.Init();
        ASSERT_NE(nullptr, users.RegisterSuperUser("root", "pw"));
        ASSERT_TRUE(users.Login("root", "pw"));
        Params().Init();
        // The blanks in the folder name put a space into the path of each clip and each snapshot.
        m_strFolder = QString::fromStdString(m_strAppDir) + "/clips and shots";
        // One call makes the clip folder and its Capture subfolder, so Clip() can copy into
        // m_strFolder without creating it.
        ASSERT_TRUE(QDir().mkpath(m_strFolder + "/Capture"));
        // This needs the login done above. The stored path ends in a slash, and
        // RoundTripOnAWorldClip expects the snapshot path to begin with exactly this text.
        ASSERT_TRUE(Params().GetSystemParam()->SetCaptureFile(m_strFolder.toStdString() + "/Capture/"));
    }
    void TearDown() override
    {
        // EndOfFileStopsByItself raises the scale to 20, and the setting outlives the test unless
        // it is reset here.
        RendoControl_SetFileTimeScale(1.0);
        // The log manager is released while the users and the base fixture still stand; the base
        // is taken down last.
        Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Release();
        Vexmira::CSingleton<Vexmira::CUserMgr>::GetInstance()->Clear();
        Vexmira::CPasswordHash::ResetLimits();
        CInfoMgrFixture::TearDown();
    }
    static Vexmira::CSystemParamMgr& Params()
    {
        return *Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance();
    }

    // A world clip under a recording's name.
    QString Clip(const char* pszSource, const QString& strName)
    {
        const QString strPath = m_strFolder + "/" + strName;
        // QFile::copy does not overwrite, so an earlier file of this name has to go first. If
        // there is none, remove returns false and that is ignored.
        QFile::remove(strPath);
        // A failed copy is recorded as a test failure, but the path is still returned and the
        // caller carries on with it.
        EXPECT_TRUE(QFile::copy(Media(pszSource), strPath));
        return strPath;
    }
    static bool Playing(CBasePlayWnd& dlg)
    {
        // The pause button stands for the playing state. isVisibleTo asks whether it would show if
        // the dialog did, so the answer does not depend on the dialog itself being on screen. The
        // result is false when the time limit passes.
        return QTest::qWaitFor([&] { return dlg.findChild<QToolButton*>("m_pBtnPause")->isVisibleTo(&dlg); },
                               TimeLimit(5000));
    }
    static QString Speed(CBasePlayWnd& dlg) { return dlg.findChild<QLabel*>("m_pLabelSpeed")->text(); }
    // The name must match the widget's object name exactly, since callers use the returned pointer
    // straight away.
    static QToolButton* Button(CBasePlayWnd& dlg, const char* pszName)
    {
        return dlg.findChild<QToolButton*>(pszName);
    }
    static int32_t Barcode(CBasePlayWnd& dlg)
    {
        // The counters belong to the player's current port, so the value is that of the running
        // file. The tests use it as a picture number: they wait until it is 0 or more, then
        // compare it with seconds times 25.
        RendoPortCounters counters;
        RendoControl_GetCounters(dlg.Player().GetPort(), &counters);
        return counters.lastBarcode;
    }

    // Set in SetUp; holds the copied clips, with the snapshots in its Capture subfolder.
    QString m_strFolder;
};

// Walks the speed up to its top level, down to its lowest and back, then pauses twice.
TEST_F(LocalPlayerTest, SpeedStepsShowTheirLevelAndStopAtTheEnds)
{
    CBasePlayWnd dlg(nullptr, false);
    dlg.show();
    ASSERT_TRUE(dlg.PlayFile(Clip("A_sub.vxs", "clip.mp4")));
    ASSERT_TRUE(Playing(dlg));
    EXPECT_EQ(Speed(dlg), "X1");
    // Each row starts from the state the row before left, so the order matters. Three fast clicks
    // give X2, X4 and X8, and two more stay at X8. A pause keeps the level on show, and the normal
    // button goes straight back to X1 from X8 as well as from X1/8.
    struct
    {
        const char* pszButton;
        const char* pszShown;
    } const steps[] = {
        {"m_pBtnFast", "X2"},   {"m_pBtnFast", "X4"},   {"m_pBtnFast", "X8"},   {"m_pBtnFast", "X8"},
        {"m_pBtnFast", "X8"},   {"m_pBtnPause", "X8"},  {"m_pBtnNormal", "X1"}, {"m_pBtnSlow", "X1/2"},
        {"m_pBtnSlow", "X1/4"}, {"m_pBtnSlow", "X1/8"}, {"m_pBtnSlow", "X1/8"}, {"m_pBtnNormal", "X1"},
    };
    for (const auto& step : steps)
    {
        // Several rows use the same check, so the trace names the button that was clicked when one
        // fails.
        SCOPED_TRACE(step.pszButton);
        Button(dlg, step.pszButton)->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Speed(dlg) == step.pszShown; }, TimeLimit(5000)))
            << Speed(dlg).toStdString();
    }
    EXPECT_TRUE(Button(dlg, "m_pBtnPause")->isVisibleTo(&dlg)) << "normal speed brings the pause button back";

    // Paused: the snapshot is off, and pausing again changes nothing.
    Button(dlg, "m_pBtnPause")->click();
    // The disabled snapshot button is the sign that the pause has taken hold; only then is OnPause
    // called a second time.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !Button(dlg, "m_pBtnSnapshot")->isEnabled(); }, TimeLimit(5000)));
    // A repeated pause returns 0 like a success and leaves the normal button showing, so it does
    // not toggle back to play.
    EXPECT_EQ(dlg.OnPause(), 0);
    EXPECT_TRUE(Button(dlg, "m_pBtnNormal")->isVisibleTo(&dlg));
}

TEST_F(LocalPlayerTest, StoredPathsAndRefusedDrops)
{
    CBasePlayWnd dlg(nullptr, true);
    EXPECT_EQ(dlg.OnStartPlay(), -1) << "nothing stored";
    // The three characters of "/v/" and 252 more make 255, the longest name that is kept. The next
    // name has 3 + 253 = 256 and leaves the stored one as it was, and so does the empty name after
    // it.
    const std::string strKept = "/v/" + std::string(252, 'k');
    ASSERT_EQ(strKept.size(), 255u);
    dlg.SetFileName(strKept);
    EXPECT_EQ(dlg.FileName(), strKept);
    dlg.SetFileName("/v/" + std::string(253, 'x'));
    EXPECT_EQ(dlg.FileName(), strKept) << "256 bytes are ignored";
    dlg.SetFileName(std::string());
    EXPECT_EQ(dlg.FileName(), strKept);

    const QString strGood = Clip("A_sub.vxs", "clip.mp4");
    // Both spellings exist on disk, so the upper-case drop is refused for its suffix and not for a
    // missing file.
    const QString strUpper = Clip("A_sub.vxs", "clip.MP4");
    // The folder carries the accepted suffix, so its refusal comes from being a folder.
    ASSERT_TRUE(QDir().mkpath(m_strFolder + "/folder.mp4"));
    // Each refused row differs from the accepted one in a single point: the case of the suffix,
    // the number of files, the kind of entry, its existence or the URL scheme. A failure therefore
    // points at one condition.
    struct
    {
        const char* what;
        QList<QUrl> urls;
        bool bAccepted;
    } const drops[] = {
        {"one local mp4", {QUrl::fromLocalFile(strGood)}, true},
        {"upper-case suffix", {QUrl::fromLocalFile(strUpper)}, false},
        {"two files", {QUrl::fromLocalFile(strGood), QUrl::fromLocalFile(strGood)}, false},
        {"a folder", {QUrl::fromLocalFile(m_strFolder + "/folder.mp4")}, false},
        {"a missing file", {QUrl::fromLocalFile(m_strFolder + "/gone.mp4")}, false},
        {"not a local file", {QUrl("http://192.0.2.1/clip.mp4")}, false},
    };
    for (const auto& drop : drops)
    {
        QMimeData data;
        data.setUrls(drop.urls);
        EXPECT_EQ(CBasePlayWnd::IsMp4FileDrop(&data), drop.bAccepted) << drop.what;
    }
}

// A drop must first be refused without side effects and then, with a good file, switch the player
// over. The zoom state serves as the witness for both.
TEST_F(LocalPlayerTest, DropReplacesTheRunningFileAndEndsTheZoom)
{
    CBasePlayWnd dlg(nullptr, true);
    dlg.show();
    ASSERT_TRUE(dlg.PlayFile(Clip("A_sub.vxs", "first.mp4")));
    ASSERT_TRUE(Playing(dlg));
    dlg.OnEnableZoom();
    ASSERT_TRUE(dlg.IsZoomOn());

    QMimeData refused;
    refused.setUrls({QUrl::fromLocalFile(Clip("B_sub.vxs", "clip.MP4"))});
    QDropEvent wrong(QPointF(20, 20), Qt::CopyAction, &refused, Qt::LeftButton, {});
    // sendEvent delivers before it returns, so the zoom state can be checked on the next line
    // without waiting.
    QCoreApplication::sendEvent(&dlg, &wrong);
    EXPECT_TRUE(dlg.IsZoomOn()) << "a refused drop changes nothing";

    QMimeData data;
    const QString strSecond = Clip("B_sub.vxs", "second.mp4");
    data.setUrls({QUrl::fromLocalFile(strSecond)});
    // In a real drag Qt delivers the drop only where the enter was accepted, so the enter event is
    // checked on its own before the drop is sent.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&dlg, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&dlg, &drop);
    EXPECT_FALSE(dlg.IsZoomOn());
    EXPECT_EQ(QString::fromStdString(dlg.FileName()), strSecond);
    // No play button is clicked: the drop itself has to start the second file, at normal speed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Speed(dlg) == "X1" && dlg.IsPlaying(); }, TimeLimit(5000)));
}

TEST_F(LocalPlayerTest, EndOfFileStopsByItself)
{
    // Set before the file is opened, so the whole clip runs at the raised scale and its end comes
    // well within the time limits.
    RendoControl_SetFileTimeScale(20.0);
    CBasePlayWnd dlg(nullptr, true);
    dlg.show();
    ASSERT_TRUE(dlg.PlayFile(Clip("fixture_2s.vxs", "short.mp4")));
    // Nothing here asks for a stop; the player has to notice the end of the file and return to its
    // stopped look, which the checks below spell out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg.IsPlaying(); }, TimeLimit(5000)));
    QLabel* pState = dlg.findChild<QLabel*>("m_pLabelState");
    EXPECT_TRUE(QTest::qWaitFor([&] { return pState->text() == "00:00:00/00:00:00"; }, TimeLimit(5000)));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Button(dlg, "m_pBtnPlay")->isVisibleTo(&dlg); }, TimeLimit(5000)));
    QStringList usable;
    for (QToolButton* pButton : dlg.GetContentFrame()->findChildren<QToolButton*>())
    {
        // Both conditions are needed: a hidden button may still be enabled, and a visible one may
        // be switched off.
        if (pButton->isVisibleTo(&dlg) && pButton->isEnabled())
        {
            usable << pButton->objectName();
        }
    }
    // Sorting makes the comparison independent of the order in which findChildren returns the
    // buttons.
    usable.sort();
    EXPECT_EQ(usable, QStringList({"m_pBtnPath", "m_pBtnPlay"}));
    EXPECT_FALSE(dlg.findChild<CPlaySlider*>("m_pSlider")->isEnabled());
}

// One pass through a whole session: play, pause, seek, resume, snapshot and close. It ends with
// the database rows that the session leaves behind.
TEST_F(LocalPlayerTest, RoundTripOnAWorldClip)
{
    CBasePlayWnd dlg(nullptr, false);
    LocalFileIds ids;
    // The three ids differ from one another, so a mixed-up column shows in the queries below,
    // which look for stream 7 and channel 3.
    ids.iChannelLSH = 3;
    ids.iStreamLSH = 7;
    ids.iGroupLSH = 2;
    dlg.SetFileIds(ids);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    ASSERT_TRUE(dlg.PlayFile(Clip("C_sub.vxs", "round trip.mp4")));
    ASSERT_TRUE(Playing(dlg));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Barcode(dlg) >= 0; }, TimeLimit(5000)));
    const int32_t iFirst = Barcode(dlg);
    // The first wait proves that a picture came at all; this one proves that the pictures advance.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Barcode(dlg) > iFirst; }, TimeLimit(5000)))
        << "the picture moves on";

    // A click in the middle of the slider seeks there; the time label follows at once.
    CPlaySlider* pSlider = dlg.findChild<CPlaySlider*>("m_pSlider");
    // Paused first, so that the picture found after the seek is the one it landed on and playback
    // cannot run past it.
    Button(dlg, "m_pBtnPause")->click();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Button(dlg, "m_pBtnNormal")->isVisibleTo(&dlg); }, TimeLimit(5000)));
    QTest::mouseClick(pSlider, Qt::LeftButton, {}, QPoint(pSlider->width() / 2, pSlider->height() / 2));
    // The clips run at 25 pictures a second with a key frame each second: a seek lands on the key
    // frame at or before the place.
    const int iFrames = dlg.Player().GetFileDuration() * 25;
    // The key frame can lie up to 25 pictures before the place asked for. With a duration of 10
    // seconds iFrames is 250, the middle is 125, and 100 to 150 pass.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(Barcode(dlg) - iFrames / 2) <= 25; }, TimeLimit(5000)))
        << Barcode(dlg) << " of " << iFrames;
    QLabel* pState = dlg.findChild<QLabel*>("m_pLabelState");
    // Accepts 1 to 9 seconds: the text must start with "00:00:0" but not with "00:00:00". The
    // middle of the clip has to fall in that range, so a clip of 20 seconds or more would not fit
    // this check.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return pState->text().startsWith("00:00:0") && !pState->text().startsWith("00:00:00"); },
        TimeLimit(3000)))
        << pState->text().toStdString();

    Button(dlg, "m_pBtnNormal")->click();
    // The snapshot button is off while paused, and a click on a disabled button does nothing, so
    // the wait has to come before the click.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Button(dlg, "m_pBtnSnapshot")->isEnabled(); }, TimeLimit(5000)));
    Button(dlg, "m_pBtnSnapshot")->click();
    // Read right after the click: the picture must already be written when click() returns, since
    // the file is loaded below without waiting.
    const QString strShot = QString::fromStdString(dlg.Player().GetCapturePath());
    ASSERT_FALSE(strShot.isEmpty());
    EXPECT_TRUE(strShot.startsWith(m_strFolder + "/Capture/"));
    const QImage shot(strShot);
    ASSERT_FALSE(shot.isNull());
    // Samples 16 pixels in from the patch origin in both directions. The nearest variant is asked
    // for below, so the colour may have shifted a little in decoding.
    const QColor c = shot.pixelColor(vxs::PATCH_X + 16, vxs::PATCH_Y + 16);
    EXPECT_EQ(2, vxs::NearestVariant({static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                                      static_cast<uint8_t>(c.blue())}));
    // The values bind in the order of the question marks: 7 for the stream, 3 for the channel, as
    // given in SetFileIds.
    EXPECT_EQ(
        QueryValue("SELECT COUNT(*) FROM TInfo_SnapshotFile WHERE StreamLSH = ? AND ChannelLSH = ?;", {7, 3}),
        1);

    dlg.close();
    EXPECT_FALSE(dlg.IsPlaying());
    EXPECT_TRUE(dlg.FileName().empty());
    // The row is counted after the log manager has been released. TearDown releases it again, so
    // Release has to bear a second call.
    Vexmira::CSingleton<Vexmira::CLocalLogMgr>::GetInstance()->Release();
    // Exactly one row of this type for the whole session: the pause, the seek and the resume must
    // not add another.
    EXPECT_EQ(
        QueryValue("SELECT COUNT(*) FROM TLog_Operation WHERE LogType = ? AND StreamLSH = ?;", {1000, 7}), 1);
}

TEST_F(LocalPlayerTest, SizesAndZoomComeBackAfterClosing)
{
    CBasePlayWnd dlg(nullptr, true);
    dlg.show();
    ASSERT_TRUE(dlg.PlayFile(Clip("A_sub.vxs", "clip.mp4")));
    ASSERT_TRUE(Playing(dlg));
    dlg.On4CifBtnClicked();
    // 4CIF is 704 x 576, which leaves 8 by 120 for the rest of the window. The small size checked
    // below, 360 x 408, leaves the same around 352 x 288.
    EXPECT_EQ(dlg.size(), QSize(712, 696));
    dlg.OnEnableZoom();
    // A click without a drag asks for the whole picture; zoom stays on.
    CPlayWndFrame* pFrame = dlg.findChild<CPlayWndFrame*>("m_pFramePlayWnd");
    QTest::mouseClick(pFrame, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_TRUE(dlg.IsZoomOn());
    // Closing undoes three things at once: the zoom, the large size and the stored file name,
    // which is why OnStartPlay then gives -1.
    dlg.close();
    EXPECT_FALSE(dlg.IsZoomOn());
    EXPECT_EQ(dlg.size(), QSize(360, 408));
    EXPECT_EQ(dlg.OnStartPlay(), -1) << "play starts only after a new file is set";
}

} // namespace
