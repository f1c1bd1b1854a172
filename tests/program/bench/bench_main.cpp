#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

QtMessageHandler s_defaultHandler = nullptr;

// The offscreen platform warns at every window shown and every drop-down list opened; the
// timings' output stays readable.
void quietAboutOffscreen(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (message != QLatin1String("This plugin does not support raise()") &&
        message != QLatin1String("This plugin does not support grabbing the keyboard")) {
        s_defaultHandler(type, context, message);
    }
}

} // namespace

// The windows need an application; offscreen unless the caller chose a platform.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    s_defaultHandler = qInstallMessageHandler(quietAboutOffscreen);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
