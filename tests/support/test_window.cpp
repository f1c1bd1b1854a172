#include "TestWindows.h"

#include <QApplication>
#include <QScreen>
#include <QTextStream>

// Shows one of the platform's test windows ("test_window NAME"), or saves the whole screen
// as a PNG ("test_window --grab FILE"); scripts/screenshot runs both under xvfb-run.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    QTextStream err(stderr);
    if (args.size() == 3 && args.at(1) == QLatin1String("--grab")) {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (screen == nullptr || !screen->grabWindow(0).save(args.at(2), "PNG")) {
            err << "cannot save the screen to " << args.at(2) << "\n";
            return 1;
        }
        return 0;
    }
    if (args.size() != 2 || !qb::testing::showTestWindow(args.at(1))) {
        err << "usage: test_window NAME | --grab FILE.png\nwindows: "
            << qb::testing::testWindowNames().join(QStringLiteral(", ")) << "\n";
        return 2;
    }
    return QApplication::exec();
}
