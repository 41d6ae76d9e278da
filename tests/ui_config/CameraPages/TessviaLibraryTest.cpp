// The analysis library's own checks: windows by token only, one configuration at a time, the calls in
// their order, and a channel the device does not have.
#include "Pages/Config/CameraPages/CSmartDevCfg.h"
#include "ui_players/LiveWorldFixture.h"

#include <quadrel/SimControl.h>
#include <tessvia/TessviaControl.h>
#include <tessvia/TessviaHost.h>

#include <memory>

namespace
{

// Puts a widget behind a token, hands the token to TessviaInit inside a window record, and checks
// which widget receives the panel. The channel and stream calls then act on the one open
// configuration, and the simulator's session count shows whether their logins are closed again.
// That configuration is shared by the whole process, so TearDown resets it between tests.
class TessviaLibrary : public CLiveWorldFixture
{
protected:
    void TearDown() override
    {
        // A failed ASSERT leaves the test before its TessviaDestroy, so an open configuration is
        // dropped here, before the fixture takes its world down.
        Tessvia::Reset();
        CLiveWorldFixture::TearDown();
    }

    // Value initialisation leaves the other edges at 0, so the right and bottom edges equal the
    // width and height; a width of 0 gives the empty rectangle.
    static TESSVIA_WINDOW Window(uint32_t uToken, int iWidth = 400, int iHeight = 300)
    {
        TESSVIA_WINDOW window{};
        window.uWindow = uToken;
        window.iRight = iWidth;
        window.iBottom = iHeight;
        return window;
    }
};

TEST_F(TessviaLibrary, OnlyARegisteredLiveWindowTakesThePanelAndOnlyOnce)
{
    auto pHost = std::make_unique<QWidget>();
    const uint32_t uToken = TessviaHost_Register(pHost.get());
    ASSERT_NE(0u, uToken);
    EXPECT_EQ(0u, TessviaHost_Register(nullptr));

    struct Case
    {
        const char* pszName;
        TESSVIA_WINDOW window;
    };
    const Case refused[] = {
        {"a token never handed out", Window(uToken + 1000)},
        {"an empty rectangle", Window(uToken, 0, 300)},
    };
    for (const Case& c : refused)
    {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(0, TessviaInit(&c.window));
        EXPECT_FALSE(Tessvia::IsOpen());
    }
    EXPECT_EQ(0, TessviaInit(nullptr));

    const TESSVIA_WINDOW window = Window(uToken);
    ASSERT_NE(0, TessviaInit(&window));
    EXPECT_EQ(pHost.get(), Tessvia::Panel()->parentWidget());
    EXPECT_EQ(0, TessviaInit(&window)) << "one configuration at a time";
    TessviaDestroy();
    EXPECT_EQ(nullptr, Tessvia::Panel());

    // A destroyed window's token names nothing any more.
    pHost.reset();
    EXPECT_EQ(0, TessviaInit(&window));
    TessviaHost_Unregister(uToken);
}

TEST_F(TessviaLibrary, TheChannelComesAfterTheWindowAndMustBeOnTheDevice)
{
    Cameras("192.0.2.180", 2);
    auto pHost = std::make_unique<QWidget>();
    const uint32_t uToken = TessviaHost_Register(pHost.get());
    TESSVIA_CHANNEL record{};
    CSmartDevCfg::FillChannelRecord(*m_hDevice.Pin(), 2, record);
    // Counted after the device is set up, so the later checks measure just the logins the library
    // adds.
    const int iSessions = QuadrelSim::SessionCount();

    EXPECT_EQ(0, TessviaSetChanTessvia(0, &record)) << "no window yet";
    // Success is 0 for this call, the reverse of TessviaInit and TessviaSetChanTessvia, where 0 is
    // a refusal.
    EXPECT_NE(0, TessviaSetStreamSource(0)) << "no channel yet";

    const TESSVIA_WINDOW window = Window(uToken);
    ASSERT_NE(0, TessviaInit(&window));
    EXPECT_EQ(0, TessviaSetChanTessvia(1, &record)) << "only index 0";
    EXPECT_EQ(0, TessviaSetChanTessvia(0, nullptr));
    TESSVIA_CHANNEL missing = record;
    missing.byChannel = 9;
    EXPECT_EQ(0, TessviaSetChanTessvia(0, &missing));
    EXPECT_EQ(iSessions, QuadrelSim::SessionCount()) << "the refused channel's login is closed again";

    EXPECT_NE(0, TessviaSetChanTessvia(0, &record));
    EXPECT_NE(0, TessviaSetChanTessvia(0, &record)) << "a second channel replaces the first";
    // Two accepted channels add one session, not two: replacing the first channel also closes its
    // login.
    EXPECT_EQ(iSessions + 1, QuadrelSim::SessionCount());
    EXPECT_EQ(1, TessviaSetStreamSource(2));
    EXPECT_EQ(0, TessviaSetStreamSource(1));
    EXPECT_EQ("Rules drawn on the sub stream", Tessvia::PanelLines().back());
    TessviaDestroy();
    EXPECT_EQ(iSessions, QuadrelSim::SessionCount());
    EXPECT_EQ(-1, Tessvia::LoginId());
    TessviaHost_Unregister(uToken);
}

} // namespace
