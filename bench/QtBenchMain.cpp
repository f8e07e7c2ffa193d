// Google Benchmark entry for programs that need a QApplication: runs on the
// offscreen platform unless the environment names another one, with the
// program's own application set-up.
#include "platform/Application.h"
#include "platform/RuntimeDirNotice.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    kurvano::IgnoreRuntimeDirNotice();
    QApplication app(argc, argv);
    kurvano::SetUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
