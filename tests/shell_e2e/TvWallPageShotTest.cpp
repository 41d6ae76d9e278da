// The TV-wall page as the driver opens it: with the library beside the program its page shows the demo's
// wall; from a program folder without the library the driver says why and the page says the module is
// not installed.
#include "ShellE2EFixture.h"

namespace
{

class TvWallPageShot : public ShellE2E
{
protected:
    void Run(const QString& strShot, const QString& strLoaded, const QString& strWall,
             const QStringList& lstStep = {}, const QStringList& lstStepLines = {})
    {
        QProcess driver;
        Start(driver, QStringList{"--demo", "--page", "tvwall", "--shot", Path(strShot), "--after",
                                  lstStep.isEmpty() ? "4" : "6"} +
                          lstStep);
        ASSERT_TRUE(WaitForLine(driver, "wallux: ")) << m_lines.join('\n').toStdString();
        EXPECT_TRUE(m_lines.last().startsWith(strLoaded)) << m_lines.last().toStdString();
        ASSERT_TRUE(WaitForLine(driver, "page opened: 6")) << m_lines.join('\n').toStdString();
        ASSERT_TRUE(WaitForLine(driver, "tvwall: ")) << m_lines.join('\n').toStdString();
        EXPECT_EQ(strWall, m_lines.last());
        // A wall step runs before the shot.
        for (const QString& strLine : lstStepLines)
            ASSERT_TRUE(WaitForLine(driver, strLine)) << m_lines.join('\n').toStdString();
        ASSERT_TRUE(WaitForLine(driver, "shot: ")) << m_lines.join('\n').toStdString();
        ASSERT_TRUE(driver.waitForFinished(TimeLimit(120000)));
        EXPECT_TRUE(QFile::exists(Path(strShot)));
    }
};

TEST_F(TvWallPageShot, WithTheLibraryThePageOpens)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(VX_BINARY_DIR "/bin/libWallux.so"), Path("libWallux.so")));
    // The demo wall's 3 x 4 cells and the video wall's rove window.
    Run("wall.png", "wallux: loaded", "tvwall: backgrounds=1 monitors=13");
}

TEST_F(TvWallPageShot, TheSceneStepSwitchesTheVideoWallAndChoosesACamera)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(VX_BINARY_DIR "/bin/libWallux.so"), Path("libWallux.so")));
    Run("scene.png", "wallux: loaded", "tvwall: backgrounds=1 monitors=13", {"--wall", "scene"},
        {"tvwall: scene Night shift", "tvwall: camera "});
}

TEST_F(TvWallPageShot, WithoutTheLibraryTheProgramGoesOn)
{
    Run("no wall.png", "wallux: missing " + Path("libWallux.so"), "tvwall: backgrounds=0 monitors=0");
}

} // namespace
