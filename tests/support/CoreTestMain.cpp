// The main of the tests that need an event loop and no widgets (the SMTP server of the mail tests), or
// Qt's main thread on the process's main thread, as in the program (Qt objects made on the world's threads).
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
