#include "WindowRegistry.h"
#include "frmSplash.h"

#include <QApplication>

// The splash window starts everything; the main window's Quit or close box ends the loop.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    qb::form<frmSplash>().Show();
    const int code = QApplication::exec();
    qb::WindowRegistry::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
