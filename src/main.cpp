#include "GraphicalSession.h"
#include "WindowRegistry.h"
#include "frmSplash.h"

#include <QApplication>

// The splash window starts everything; the main window's Quit or close box ends the loop.
int main(int argc, char** argv) {
    const std::unique_ptr<QApplication> app = qb::openGraphicalSession(argc, argv);
    if (!app) {
        return 1;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    qb::form<frmSplash>().Show();
    const int code = QApplication::exec();
    qb::WindowRegistry::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
