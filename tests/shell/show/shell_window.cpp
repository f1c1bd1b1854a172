/*
 * Shows one named window of the program on its own, for looking at by eye. main takes exactly one
 * argument, finds it in a fixed table and runs that entry; otherwise it prints the usage with
 * every known name and exits with 2. Before the chosen window, the splash is loaded and unloaded
 * and the main window loaded, since their loading sets texts the other windows show. The help
 * viewers get a key first so they open on a page.
 */
#include "MousePointer.h"
#include "ProgramState.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmCalcs.h"
#include "frmConc.h"
#include "frmHelpLarge.h"
#include "frmHelpSmall.h"
#include "frmMain.h"
#include "frmSplash.h"

#include <QApplication>
#include <QTextStream>
#include <functional>
#include <map>

namespace {

// Each window as the program shows it, with the help viewers on a page of their own.
const std::map<QString, std::function<void()>>& windows() {
    static const std::map<QString, std::function<void()>> shown{
        {QStringLiteral("frmConc"), [] { qb::form<frmConc>().Show(); }},
        {QStringLiteral("frmHelpSmall"),
         [] {
             // Set before loading, so the small viewer opens on the concentrations page.
             prog().ui.HelpKey = QStringLiteral("CONCENTRATION");
             qb::form<frmHelpSmall>().Show();
         }},
        {QStringLiteral("frmHelpLarge"),
         [] {
             prog().ui.HelpKey = QStringLiteral("ENVPROP");
             qb::form<frmHelpLarge>().Show();
         }},
        {QStringLiteral("frmAbout"), [] { qb::form<frmAbout>().Show(); }},
        {QStringLiteral("frmCalcs"), [] { qb::form<frmCalcs>().Show(); }},
    };
    return shown;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    // The argument list includes the program's own name, so a size of two means one window name.
    const auto found = args.size() == 2 ? windows().find(args.at(1)) : windows().end();
    if (found == windows().end()) {
        QTextStream err(stderr);
        err << "usage: shell_window NAME\nwindows:";
        // The map keeps its keys sorted, so the names print in sorted order.
        for (const auto& entry : windows()) {
            err << " " << entry.first;
        }
        err << "\n";
        return 2;
    }
    // The start-up texts: the splash sets the version and ownership, the main window the rest.
    qb::form<frmSplash>();
    qb::unloadForm<frmSplash>();
    qb::form<frmMain>();
    found->second();
    qb::setMousePointer(qb::MousePointer::Default);
    return QApplication::exec();
}
