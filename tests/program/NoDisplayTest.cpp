#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The program started from a shell without a graphical session: no window system named, or
// one named that is not there. It stops at once with one line that says what to do, exit
// status 1, no abort and no core.
TEST(NoDisplay, TheProgramSaysItNeedsADesktopSessionAndEndsWithStatus1) {
    const struct {
        const char* what;
        QList<std::pair<QString, QString>> set;
    } cases[] = {
        {"nothing set", {}},
        {"a display that is not there", {{"DISPLAY", ":987"}}},
        {"the X platform chosen, no display", {{"QT_QPA_PLATFORM", "xcb"}}},
    };
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/quellbed");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(variable));
        }
        for (const auto& [name, value] : c.set) {
            environment.insert(name, value);
        }
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder.path());
        process.start(program, {});
        ASSERT_TRUE(process.waitForFinished(30000));
        // An abort (and its core dump) ends the process by a signal.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "killed by a signal";
        EXPECT_EQ(process.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
        EXPECT_TRUE(err.endsWith(QLatin1Char('\n'))) << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("needs a graphical desktop session and none was "
                                                "found")))
            << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("xvfb-run"))) << err.toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    }
}

} // namespace
