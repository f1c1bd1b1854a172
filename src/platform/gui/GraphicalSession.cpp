#include "GraphicalSession.h"

#include <QList>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace qb {

namespace {

const char* const NoDisplayLine =
    "quellbed: needs a graphical desktop session and none was found; run it in a desktop "
    "session, or in a virtual one with xvfb-run (xvfb-run quellbed)\n";

bool displayNamed() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) {
            return true;
        }
    }
    return false;
}

// Qt's messages while it connects to the display: held back, and passed on once it is open.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> s_held;

// Qt ends with a fatal message (and an abort) when it cannot reach the display.
void holdWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(NoDisplayLine, stderr);
        std::_Exit(1);
    }
    s_held.append({type, QByteArray(context.category), text});
}

} // namespace

std::unique_ptr<QApplication> openGraphicalSession(int& argc, char** argv) {
    if (!displayNamed()) {
        std::fputs(NoDisplayLine, stderr);
        return nullptr;
    }
    const QtMessageHandler previous = qInstallMessageHandler(holdWhileConnecting);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : std::exchange(s_held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous(message.type, context, message.text);
    }
    return app;
}

} // namespace qb
