#pragma once
// The QApplication of a benchmark program: on the offscreen platform unless
// the environment names another one, set up as the program sets itself up.

#include "system/RuntimeDirNotice.h"
#include "widgets/Application.h"

#include <QApplication>
#include <memory>

namespace kurvano {

inline std::unique_ptr<QApplication> MakeBenchApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    IgnoreRuntimeDirNotice();
    auto app = std::make_unique<QApplication>(argc, argv);
    SetUpApplication();
    return app;
}

} // namespace kurvano
