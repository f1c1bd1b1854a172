/*
 * Checks NAME against the known windows and an optional integer PAGE, and opens the window over
 * database copies in a temporary directory. When PAGE is given it selects that tab page, then
 * shows the window and runs the event loop.
 */
#include "ShownWindows.h"

#include "MousePointer.h"
#include "TabControl.h"

#include <QApplication>
#include <QTextStream>

namespace {

int usage() {
    QTextStream err(stderr);
    err << "usage: show_window NAME [PAGE]\nwindows: " << shown_windows::names().join(' ') << "\n";
    return 2;
}

} // namespace

// show_window NAME [PAGE]: shows the window (on that tab page) until it is closed or killed.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    bool pageRead = true;
    // PAGE is -1 when absent. A PAGE that is not a number clears pageRead, which leads to the
    // usage text.
    const int page = args.size() == 3 ? args.at(2).toInt(&pageRead) : -1;
    if (args.size() < 2 || args.size() > 3 || !pageRead ||
        !shown_windows::names().contains(args.at(1))) {
        return usage();
    }
    // Lives until main returns, so the database copies last through the event loop.
    QTemporaryDir dir;
    qb::Form* window = shown_windows::open(args.at(1), dir);
    if (window == nullptr) {
        return 1;
    }
    // A negative PAGE, given or not, skips the tab selection.
    if (page >= 0) {
        qb::TabControl* tabs = shown_windows::tabsOf(*window);
        if (tabs == nullptr) {
            QTextStream(stderr) << args.at(1) << " has no tab pages\n";
            return 2;
        }
        tabs->setTab(page);
    }
    window->Show();
    qb::setMousePointer(qb::MousePointer::Default);
    return QApplication::exec();
}
