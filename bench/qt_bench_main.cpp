// main() of the benchmarks that need a Qt application: offscreen unless a platform is named, with
// a user folder and a socket folder of their own, so that the user's settings and a running
// Kestrow's link are never touched.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QTemporaryDir home;
    QTemporaryDir sockets;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("KESTROW_HOME", home.path().toUtf8().constData(), 1);
    setenv("XDG_RUNTIME_DIR", sockets.path().toUtf8().constData(), 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
