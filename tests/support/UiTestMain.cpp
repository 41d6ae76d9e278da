// The main of every widget test: a real QApplication with the program's resources, look and
// registered types, on the offscreen platform unless the test's environment names another.
#include "Public/InstallVexmiraLook.h"
#include "Public/UiMetaTypes.h"
#include "Resources/VxUiResources.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    VxInitUiResources();
    InstallVexmiraLook(app);
    RegisterUiMetaTypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
