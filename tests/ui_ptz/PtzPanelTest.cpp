// The PTZ panel over a previewed camera: held buttons and keys, shared action states, presets,
// patterns and patrol points, rights, and what the camera of the world does with it.

#include "BusinessRelated/StreamQueries.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "PTZ/CPTZControlWnd.h"
#include "PTZ/CPTZMgr.h"
#include "PtzFixture.h"
#include "Public/Table/CTableView.h"
#include "Public/Table/ItemRoles.h"
#include "support/TimeLimitTestSupport.h"
#include "ui_business/OperationRows.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Vexmira;

namespace
{

class PtzPanel : public CPtzFixture
{
protected:
    void TearDown() override
    {
        // Panels hold previews owned by the base fixture, so they are closed and destroyed before
        // its TearDown stops and frees those previews.
        for (auto& pPanel : m_vecPanels)
            pPanel->ClosePanel();
        m_vecPanels.clear();
        CPtzFixture::TearDown();
    }

    // A panel bound to a new live window of the camera.
    CPTZControlWnd* BoundPanel(const CHandle<CStream>& hStream)
    {
        m_vecPanels.push_back(std::make_unique<CPTZControlWnd>(nullptr, 0));
        CPTZControlWnd* pPanel = m_vecPanels.back().get();
        pPanel->SetCurrentPreview(StartedPreview(hStream));
        pPanel->show();
        return pPanel;
    }
    // Finds a widget by its object name. A name that matches nothing fails the test with that name
    // in the message, and the null pointer still goes back to the caller.
    template <typename T = QPushButton> static T* Child(CPTZControlWnd* pPanel, const char* pszName)
    {
        T* pChild = pPanel->findChild<T*>(QString::fromLatin1(pszName));
        EXPECT_NE(nullptr, pChild) << pszName;
        return pChild;
    }
    static CTableView* Presets(CPTZControlWnd* pPanel)
    {
        return Child<CTableView>(pPanel, "m_pTreeViewPreset");
    }
    static CTableView* Patrol(CPTZControlWnd* pPanel)
    {
        return Child<CTableView>(pPanel, "m_pTreeViewPatrol");
    }
    static bool Active(QWidget* pButton) { return pButton->property("ptzActive").toBool(); }
    // Asks the timer and not the button, because the button's look changes with the blink phase
    // and would read differently from one moment to the next.
    static bool Blinking(CPTZControlWnd* pPanel)
    {
        return Child<QTimer>(pPanel, "m_pLightTimer")->isActive();
    }

    // Route 1 of the camera with the points' presets, 5 s and speed 10 each.
    void FillRoute(int iRoute, int iPoints)
    {
        const int32_t iUser = m_hDevice->GetUserID();
        for (int i = 1; i <= iPoints; ++i)
        {
            // Points count from 1 and point i gets preset i, so a route of 32 ends with preset 32.
            // Command 30 carries the preset, 31 the dwell time and 32 the speed. The calls go
            // straight to the device library, past the panel.
            ASSERT_TRUE(QDR_PTZCruise_Other(iUser, 1, 30, static_cast<uint8_t>(iRoute),
                                            static_cast<uint8_t>(i), static_cast<uint16_t>(i)));
            ASSERT_TRUE(
                QDR_PTZCruise_Other(iUser, 1, 31, static_cast<uint8_t>(iRoute), static_cast<uint8_t>(i), 5));
            ASSERT_TRUE(
                QDR_PTZCruise_Other(iUser, 1, 32, static_cast<uint8_t>(iRoute), static_cast<uint8_t>(i), 10));
        }
    }

    std::vector<std::unique_ptr<CPTZControlWnd>> m_vecPanels;
};

TEST_F(PtzPanel, HoldingAButtonOrAKeyStartsAndStopsAtTheSliderSpeed)
{
    CPTZControlWnd* pPanel = BoundPanel(m_hStream);
    ASSERT_TRUE(pPanel->IsControlsEnabled());
    QuadrelSim::ClearJournal();
    QPushButton* pUp = Child(pPanel, "m_pBtnUp");
    QTest::mousePress(pUp, Qt::LeftButton);
    QTest::mouseRelease(pUp, Qt::LeftButton);
    auto calls = PtzCalls();
    // Exactly two calls: one start at the press and one stop at the release, both with the
    // slider's untouched value of 4.
    ASSERT_EQ(2u, calls.size());
    EXPECT_TRUE(Has(calls[0], "command=21, stop=0, speed=4")) << calls[0];
    EXPECT_TRUE(Has(calls[1], "command=21, stop=1, speed=4")) << calls[1];

    // Speed 0 means "take the slider's", so 0 goes out as 4 while 3 goes out as it is. Command 10
    // is refused before anything is sent, which the null text stands for.
    const struct
    {
        int command, stop, speed;
        bool done;
        const char* sent;
    } cases[] = {{24, 0, 0, true, "command=24, stop=0, speed=4"},
                 {24, 0, 3, true, "command=24, stop=0, speed=3"},
                 {10, 0, 0, false, nullptr}};
    for (const auto& c : cases)
    {
        QuadrelSim::ClearJournal();
        EXPECT_EQ(c.done, pPanel->ExecuteCommand(c.command, c.stop, c.speed)) << c.command;
        calls = PtzCalls();
        EXPECT_EQ(c.sent ? 1u : 0u, calls.size());
        if (c.sent && !calls.empty())
            EXPECT_TRUE(Has(calls[0], c.sent)) << calls[0];
    }

    // Keys: auto-repeat sends nothing more.
    QuadrelSim::ClearJournal();
    QTest::keyPress(pPanel, Qt::Key_Left);
    // Built by hand because the last argument marks it as auto-repeat, as the keyboard does while
    // a key is held. Were it taken for a new press, a third call would show up below.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(pPanel, &repeat);
    QTest::keyRelease(pPanel, Qt::Key_Left);
    calls = PtzCalls();
    ASSERT_EQ(2u, calls.size());
    EXPECT_TRUE(Has(calls[0], "command=23, stop=0"));
    EXPECT_TRUE(Has(calls[1], "command=23, stop=1"));

    // A press whose release never comes: hiding the panel stops the camera.
    QuadrelSim::ClearJournal();
    // No release is simulated here, so the stop found as the second call can only come from hiding
    // the panel. The camera's own state is read as well, to show that it stands still.
    QTest::mousePress(Child(pPanel, "m_pBtnRight"), Qt::LeftButton);
    pPanel->hide();
    calls = PtzCalls();
    ASSERT_EQ(2u, calls.size());
    EXPECT_TRUE(Has(calls[1], "command=24, stop=1"));
    EXPECT_EQ(0, World().moving);

    // Escape closes and unbinds.
    pPanel->show();
    QTest::keyClick(pPanel, Qt::Key_Escape);
    EXPECT_FALSE(pPanel->isVisible());
    EXPECT_TRUE(pPanel->GetStream().IsEmpty());
}

TEST_F(PtzPanel, TheCameraOfTheWorldMovesPresetsReturnAndThreeDZooms)
{
    CPTZControlWnd* pPanel = BoundPanel(m_hStream);
    // With the clock paused the camera travels only for the time given to AdvanceClock, so the
    // distance does not depend on how fast the machine runs the test.
    QuadrelSim::PauseClock();
    const double dStart = World().pan;
    QPushButton* pLeft = Child(pPanel, "m_pBtnLeft");
    QTest::mousePress(pLeft, Qt::LeftButton);
    QuadrelSim::AdvanceClock(2000);
    QTest::mouseRelease(pLeft, Qt::LeftButton);
    EXPECT_LT(World().pan, dStart - 10);

    CTableView* pPresets = Presets(pPanel);
    // Table rows count from 0 and presets from 1: row 2 is preset 3, the number the recall below
    // asks for.
    pPresets->setCurrentIndex(pPresets->GetIndex(2, 0));
    pPanel->OnSavePresetData(QStringLiteral("Gate"), QPoint());
    const QuadrelSim::PtzState stored = World();
    // Tilts the camera away for one second. The ASSERT_NE after it matters: if the camera had not
    // moved, the recall would seem to work without doing anything.
    pPanel->ExecuteCommand(22, 0, 7);
    QuadrelSim::AdvanceClock(1000);
    pPanel->ExecuteCommand(22, 1, 7);
    ASSERT_NE(stored.tilt, World().tilt);
    // For command 39 the second argument is the preset number, not a stop flag.
    EXPECT_TRUE(pPanel->ExecuteCommand(39, 3, 0));
    EXPECT_DOUBLE_EQ(stored.pan, World().pan);
    EXPECT_DOUBLE_EQ(stored.tilt, World().tilt);

    // Taken right before the zoom, so the check needs only a rise and no exact factor. The reset
    // button afterwards has an exact result, 1.0.
    const double dZoom = World().zoom;
    EXPECT_TRUE(pPanel->SelZoomIn(QDR_POINT_FRAME{100, 100, 160, 160, 0}));
    EXPECT_GT(World().zoom, dZoom);
    QTest::mouseClick(Child(pPanel, "m_pBtnResetPos"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(1.0, World().zoom);
}

// The picture shows where the camera looks: at home the whole frame as it always was (its patch and
// barcode where the readers look), turned by a preset a part of the repeated scene further down, and
// at home again once a preset stored there is called. A preset never set is refused with why.
TEST_F(PtzPanel, ThePictureFollowsTheCameraAndAnUnsetPresetSaysWhy)
{
    CPTZControlWnd* pPanel = BoundPanel(m_hStream);
    // BoundPanel has just added this surface, so the last one belongs to the panel's preview.
    CBarcodeSurface& surface = *m_vecSurfaces.back();
    // The variant patch's colour at a point of the last picture, given as parts of its size.
    const auto variantAt = [&](double u, double v)
    {
        const QImage image = surface.Last();
        // The value for "no picture yet" is below 0 and so never equals a variant found in a
        // picture. The waits below therefore keep polling until a picture has come.
        if (image.isNull())
            return -2;
        const QColor c =
            image.pixelColor(static_cast<int>(u * image.width()), static_cast<int>(v * image.height()));
        return vxs::NearestVariant(
            {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())});
    };
    // The patch is sampled 20 pixels in from the left and top of a 352 by 288 picture, as
    // fractions so that another picture size works too. v is about 0.069 and vTurned about 0.069 +
    // 0.441 = 0.511, which is row 147 of 288.
    const double u = 20.0 / 352;
    const double v = 20.0 / 288;
    // Factory preset 1 looks 15 degrees higher than home, half a picture of 34 degrees: the scene
    // above comes into view, and what was at the top of the picture shows that much further down.
    const double vTurned = v + 15.0 / 34;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return surface.Count() > 0 && variantAt(u, v) >= 0; }, TimeLimit(5000)));
    // The colour is learned from the home picture instead of being fixed, and the later steps
    // compare with it.
    const int iVariant = variantAt(u, v);
    ASSERT_GE(iVariant, 0);
    EXPECT_GE(surface.Barcodes().back(), 0) << "the whole frame, barcode and all";

    CTableView* pPresets = Presets(pPanel);
    // Row 9 is preset 10. It has to be stored while the camera is still at home, before row 0
    // calls factory preset 1 and turns it away.
    pPresets->setCurrentIndex(pPresets->GetIndex(9, 0));
    pPanel->OnSavePresetData(QStringLiteral("Home"), QPoint());
    pPresets->setCurrentIndex(pPresets->GetIndex(0, 0));
    QTest::mouseClick(Child<QToolButton>(pPanel, "m_pBtnPresetRun"), Qt::LeftButton);
    // Both halves are needed: the patch must have arrived at the lower point and also have left
    // the old one. The wait polls because pictures arrive some time after the command.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return variantAt(u, vTurned) == iVariant && variantAt(u, v) != iVariant; }, TimeLimit(5000)))
        << "home " << variantAt(u, v) << ", turned " << variantAt(u, vTurned);

    pPresets->setCurrentIndex(pPresets->GetIndex(9, 0));
    QTest::mouseClick(Child<QToolButton>(pPanel, "m_pBtnPresetRun"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return variantAt(u, v) == iVariant && variantAt(u, vTurned) != iVariant; }, TimeLimit(5000)))
        << "home " << variantAt(u, v) << ", turned " << variantAt(u, vTurned);
    // Nothing may have been told so far, so that the single row expected next belongs to the unset
    // preset.
    EXPECT_TRUE(m_watch->Rows().isEmpty()) << m_watch->Rows().join('\n').toStdString();

    // Row 19 is preset 20, which this test has not stored.
    pPresets->setCurrentIndex(pPresets->GetIndex(19, 0));
    QTest::mouseClick(Child<QToolButton>(pPanel, "m_pBtnPresetRun"), Qt::LeftButton);
    ASSERT_EQ(1, m_watch->Rows().size());
    EXPECT_EQ("gate controls PTZ failed. Error code is 229.Not existed.",
              m_watch->Rows().front().toStdString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return variantAt(u, v) == iVariant; }, TimeLimit(5000)))
        << "the camera stays";
}

TEST_F(PtzPanel, PanelsOnOneChannelShareLightAndThreeD)
{
    CPTZControlWnd* pFirst = BoundPanel(m_hStream);
    CPreviewStream* pSecondPreview = StartedPreview(m_hStream);
    // Built without BoundPanel because the test needs the second preview's pointer itself, to ask
    // for its 3D state later.
    m_vecPanels.push_back(std::make_unique<CPTZControlWnd>(nullptr, 0));
    CPTZControlWnd* pSecond = m_vecPanels.back().get();
    pSecond->SetCurrentPreview(pSecondPreview);
    EXPECT_EQ(2, CSingleton<CPTZMgr>::GetInstance()->Count());

    QTest::mouseClick(Child(pFirst, "m_pBtnLight"), Qt::LeftButton);
    EXPECT_TRUE(World().light);
    EXPECT_TRUE(Blinking(pFirst));
    EXPECT_TRUE(Blinking(pSecond));
    QPushButton* pLight = Child(pSecond, "m_pBtnLight");
    // The blink shows in the checkable property. The phase at this moment is unknown, so the test
    // waits for a change in either direction.
    const bool bPhase = pLight->isCheckable();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pLight->isCheckable() != bPhase; }, TimeLimit(2000)));
    // Pressed on the second panel although the first one switched the light on. It goes off for
    // both, so neither panel keeps a state of its own.
    QTest::mouseClick(pLight, Qt::LeftButton);
    EXPECT_FALSE(World().light);
    EXPECT_FALSE(Blinking(pFirst));
    EXPECT_FALSE(Blinking(pSecond));

    QTest::mouseClick(Child(pFirst, "m_pBtn3D"), Qt::LeftButton);
    EXPECT_TRUE(Active(Child(pSecond, "m_pBtn3D")));
    EXPECT_TRUE(g_Is3DPositionOn(pSecondPreview));
    // Closing the first panel ends 3D positioning for the channel, even though the second panel is
    // still open on it. The manager's count drops from 2 to 1.
    pFirst->ClosePanel();
    EXPECT_FALSE(Active(Child(pSecond, "m_pBtn3D")));
    EXPECT_FALSE(g_Is3DPositionOn(pSecondPreview));
    EXPECT_EQ(1, CSingleton<CPTZMgr>::GetInstance()->Count());
}

TEST_F(PtzPanel, APresetNameIsSharedRefusedTwiceAndLoggedOnlyWhenStored)
{
    CPTZControlWnd* pFirst = BoundPanel(m_hStream);
    CPTZControlWnd* pSecond = BoundPanel(m_hStream);
    CTableView* pPresets = Presets(pFirst);
    pPresets->setCurrentIndex(pPresets->GetIndex(2, 0));
    pFirst->OnSavePresetData(QStringLiteral("Gate"), QPoint());
    // The second panel was not touched: its table takes the new name from the store made in the
    // first. Row 2 shows it, and the channel keeps it under preset 3.
    EXPECT_EQ("Gate", Presets(pSecond)->GetItemText(2, 1));
    EXPECT_EQ("Gate", m_hStream->GetChannel()->GetPresetName(3));

    const auto countLogs = []
    {
        int iCount = 0;
        for (const OperationRow& row : ReadOperationRows())
            iCount += row.iType == 300;
        return iCount;
    };
    // Taken after "Gate" was stored, so the final count covers only the attempts that follow.
    const int iLogs = countLogs();
    QuadrelSim::ClearJournal();
    // 70 characters make 140 bytes, of which 64 are kept, that is 32 whole characters. Adding an
    // "x" at the end changes nothing in those 32, so the last case is a duplicate of the one
    // before. The order of the cases matters: row 4 must be stored before row 5 is tried.
    const QString strLong = QString(70, QChar(0x00e9)); // two bytes each: cut inside the field
    const struct
    {
        int row;
        QString name;
        bool stored;
    } cases[] = {{3, QStringLiteral("Preset 9"), false}, // the default name of preset 9
                 {3, QStringLiteral("Gate"), false},
                 {4, strLong, true},
                 {5, strLong + QStringLiteral("x"), false}}; // the same once cut as stored
    for (const auto& c : cases)
    {
        // Counted before each case, so that a refused name shows as no new call at all and not as
        // a call that failed.
        const size_t uBefore = Calls("QDR_PTZPreset_Other").size();
        pPresets->setCurrentIndex(pPresets->GetIndex(c.row, 0));
        pFirst->OnSavePresetData(c.name, QPoint());
        EXPECT_EQ(uBefore + (c.stored ? 1 : 0), Calls("QDR_PTZPreset_Other").size()) << c.row;
    }
    EXPECT_EQ(QString(32, QChar(0x00e9)), Presets(pSecond)->GetItemText(4, 1));

    // A store the camera refuses leaves the name and writes no log.
    QuadrelSim::FailNext("QDR_PTZPreset_Other", QDR_ERR_OPERATION);
    // Here the name is acceptable and the call does go out, but the device turns it down. Row 6
    // must then still show its default, "Preset 7".
    pPresets->setCurrentIndex(pPresets->GetIndex(6, 0));
    pFirst->OnSavePresetData(QStringLiteral("Yard"), QPoint());
    EXPECT_EQ("Preset 7", pPresets->GetItemText(6, 1));
    // One successful store writes two rows. The three refused names and the failed store add none.
    EXPECT_EQ(iLogs + 2, countLogs()) << "the long name's store and preset rows only";
}

TEST_F(PtzPanel, PatternButtonsFollowTheFlagsAndRunRefusesWhileRecording)
{
    CPTZControlWnd* pPanel = BoundPanel(m_hStream);
    auto* pStart = Child<QToolButton>(pPanel, "m_pBtnPatternStart");
    auto* pEnd = Child<QToolButton>(pPanel, "m_pBtnPatternEnd");
    auto* pRun = Child<QToolButton>(pPanel, "m_pBtnPatternRun");
    auto* pStop = Child<QToolButton>(pPanel, "m_pBtnPatternStop");
    pPanel->OnClickBtnPatternStart();
    EXPECT_TRUE(World().patternRecording);
    // The order is start, end, run, stop. While a pattern is being recorded only End can be
    // pressed; while one runs, only Stop. Comparing whole vectors shows all four states at once
    // when one is wrong.
    EXPECT_EQ(
        (std::vector<bool>{false, true, false, false}),
        (std::vector<bool>{pStart->isEnabled(), pEnd->isEnabled(), pRun->isEnabled(), pStop->isEnabled()}));
    pPanel->OnClickBtnPatternEnd();
    pPanel->OnClickBtnPatternRun();
    EXPECT_TRUE(World().patternRunning);
    EXPECT_EQ(
        (std::vector<bool>{false, false, false, true}),
        (std::vector<bool>{pStart->isEnabled(), pEnd->isEnabled(), pRun->isEnabled(), pStop->isEnabled()}));
    // Auto scan clears a running pattern without a command.
    QuadrelSim::ClearJournal();
    // The start button being enabled again shows that the running state was dropped, and the empty
    // list shows that no track command was sent for it. The middle button now stands for the
    // active scan.
    pPanel->ExecuteCommand(29, 0, 0);
    EXPECT_TRUE(Calls("QDR_PTZTrack_Other").empty());
    EXPECT_TRUE(pStart->isEnabled());
    EXPECT_TRUE(Active(Child(pPanel, "m_pBtnMiddle")));
}

TEST_F(PtzPanel, PatrolRoutesAddOnlyUpToThirtyTwoAndRemoveOnlyTheLastPoint)
{
    // The routes are put into the camera before the panel is bound, so the panel has to read them
    // from the device. FillRoute asserts inside, and the wrapper ends the test if it fails there.
    ASSERT_NO_FATAL_FAILURE(FillRoute(1, 32));
    ASSERT_NO_FATAL_FAILURE(FillRoute(2, 3));
    CPTZControlWnd* pPanel = BoundPanel(m_hStream);
    Child<QTabWidget>(pPanel, "m_pTabWidget")->setCurrentIndex(2);
    CTableView* pPatrol = Patrol(pPanel);
    // 32 points and one more row for adding, so point 32 is on row 31 and the adding row is row
    // 32.
    ASSERT_EQ(33, pPatrol->RowCount());
    EXPECT_EQ("Preset 32", pPatrol->GetItemText(31, 2));
    EXPECT_EQ("5s", pPatrol->GetItemText(31, 3));
    QuadrelSim::ClearJournal();
    // The route is full: the click on the adding row brings the notice and sends nothing.
    pPanel->OnPatrolTableClicked(pPatrol->GetIndex(32, 0));
    EXPECT_TRUE(QTest::qWaitFor(
        [] { return CNoticeWatch::Shown() == "The total patrol path number has already achieved maximum."; },
        TimeLimit(3000)));
    EXPECT_TRUE(Calls("QDR_PTZCruise_Other").empty());

    // Index 1 is route 2, filled with three points, which gives 3 + 1 rows.
    Child<QComboBox>(pPanel, "m_pComboPatrol")->setCurrentIndex(1);
    ASSERT_EQ(4, pPatrol->RowCount());
    const auto buttons = [pPatrol]
    {
        std::vector<bool> flags;
        for (int i = 0; i < pPatrol->RowCount(); ++i)
            flags.push_back(pPatrol->GetItemData(i, 0, VxRole::ButtonRole).toBool());
        return flags;
    };
    // Only the last point and the adding row carry a button, so a click on row 0 neither sends a
    // command nor removes a row.
    EXPECT_EQ((std::vector<bool>{false, false, true, true}), buttons());
    pPanel->OnPatrolTableClicked(pPatrol->GetIndex(0, 0));
    EXPECT_TRUE(Calls("QDR_PTZCruise_Other").empty());
    EXPECT_EQ(4, pPatrol->RowCount());

    // The camera refuses: the table still shows what it holds.
    QuadrelSim::FailNext("QDR_PTZCruise_Other", QDR_ERR_OPERATION);
    // The same click twice: the first meets the refusal and leaves 4 rows, the second goes through
    // and leaves 3. The remove button then moves up to the new last point, on row 1.
    pPanel->OnPatrolTableClicked(pPatrol->GetIndex(2, 0));
    EXPECT_EQ(4, pPatrol->RowCount());
    pPanel->OnPatrolTableClicked(pPatrol->GetIndex(2, 0));
    EXPECT_EQ(3, pPatrol->RowCount());
    EXPECT_EQ((std::vector<bool>{false, true, true}), buttons());
}

TEST_F(PtzPanel, WithoutThePtzRightTheControlsAreDisabled)
{
    // The login comes before the panel is bound, so the panel meets the operator's rights from the
    // start.
    ASSERT_TRUE(CSingleton<CUserMgr>::GetInstance()->Login("operator", "pw"));
    CPTZControlWnd* pPanel = BoundPanel(m_hStream);
    EXPECT_FALSE(pPanel->IsControlsEnabled());
    EXPECT_EQ(0, Child<QTabWidget>(pPanel, "m_pTabWidget")->currentIndex());
    QuadrelSim::ClearJournal();
    // Called directly, with no button in between: the command itself is refused and nothing
    // reaches the camera, not just the controls greyed out.
    EXPECT_FALSE(pPanel->ExecuteCommand(23, 0, 0));
    EXPECT_TRUE(PtzCalls().empty());
}

} // namespace
