// The main of the language tests: the program's own font configuration, copied from the sources to a
// folder of the run, then a real QApplication with the program's resources and look.
#include "Public/InstallVexmiraLook.h"
#include "Resources/VxUiResources.h"
#include "Shell/ProgramFonts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder(QDir::tempPath() + "/i18n fonts-XXXXXX");
    const QString strFolder = folder.path() + "/";
    if (!QFile::copy(VX_SOURCE_DIR "/resources/config/fonts.conf", strFolder + "fonts.conf") ||
        !UseProgramFonts(strFolder.toStdString()))
        return 1;
    QApplication app(argc, argv);
    VxInitUiResources();
    InstallVexmiraLook(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
