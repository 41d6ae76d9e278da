// The e-map page of the demo as the driver shows it: the floor plan with six cameras, a region to the
// yard, a motion alarm on a Lobby camera, the picture decoded, and the shot taken.
#include "ShellE2EFixture.h"

namespace
{

class EmapPageShot : public ShellE2E
{
};

TEST_F(EmapPageShot, TheDemoMapShowsItsCamerasRegionAndAlarm)
{
    QProcess driver;
    Start(driver, {"--demo", "--page", "emap", "--shot", Path("emap page.png"), "--after", "15"});
    ASSERT_TRUE(WaitForLine(driver, "page opened: 3"))
        << m_lines.join('\n').toStdString() << driver.readAllStandardError().toStdString();
    ASSERT_TRUE(WaitForLine(driver, "emap: ")) << m_lines.join('\n').toStdString();
    EXPECT_EQ("emap: Ground floor spots=6 regions=1 alarms=1 picture=ready", m_lines.last());
    ASSERT_TRUE(WaitForLine(driver, "shot: ")) << m_lines.join('\n').toStdString();
    ASSERT_TRUE(driver.waitForFinished(TimeLimit(120000)));
    EXPECT_TRUE(QFile::exists(Path("emap page.png")));
}

} // namespace
