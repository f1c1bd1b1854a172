#include <QApplication>
#include <gtest/gtest.h>

// One QApplication for every GUI test; offscreen unless the caller chose a platform
// (xvfb-run sets one so that screenshots show real windows).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
