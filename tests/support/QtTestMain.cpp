// GoogleTest entry for tests that need a QApplication: runs on the offscreen
// platform unless the environment names another one, with the application
// set up as the program sets it up.
#include "system/RuntimeDirNotice.h"
#include "widgets/Application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    kurvano::IgnoreRuntimeDirNotice();
    QApplication app(argc, argv);
    kurvano::SetUpApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
