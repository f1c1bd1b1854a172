/*
 * Shows one of the program's windows by name and, given an output path, saves a picture of it and
 * exits. windows() maps each accepted name to a lambda that returns the form, and the database
 * entries first set prog().db.DBOpMode to the dialog's mode. main makes the startup calls for
 * frmSplash, frmMain and frmChemProp before it calls that lambda, so the chosen window opens over
 * them.
 */
#include "MousePointer.h"
#include "ProgramState.h"
#include "WindowRegistry.h"
#include "frmChemProp.h"
#include "frmDBMessage.h"
#include "frmDatabaseOp.h"
#include "frmMain.h"
#include "frmNewChem.h"
#include "frmSplash.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>
#include <functional>
#include <map>

namespace {

// Each window as the program shows it, the database dialogs over the first stored chemical.
const std::map<QString, std::function<qb::Form&()>>& windows() {
    static const std::map<QString, std::function<qb::Form&()>> shown{
        {QStringLiteral("frmChemProp"), []() -> qb::Form& { return qb::form<frmChemProp>(); }},
        {QStringLiteral("frmNewChem"), []() -> qb::Form& { return qb::form<frmNewChem>(); }},
        {QStringLiteral("frmDBMessageSave"),
         []() -> qb::Form& {
             prog().db.DBOpMode = QStringLiteral("SAVE");
             return qb::form<frmDBMessage>();
         }},
        {QStringLiteral("frmDBMessageDelete"),
         []() -> qb::Form& {
             prog().db.DBOpMode = QStringLiteral("DELETE");
             return qb::form<frmDBMessage>();
         }},
        {QStringLiteral("frmDatabaseOp"),
         []() -> qb::Form& {
             prog().db.DBOpMode = QStringLiteral("CHANGE");
             return qb::form<frmDatabaseOp>();
         }},
    };
    return shown;
}

} // namespace

// chem_window NAME [OUT.png]: shows the window; with OUT.png saves its picture and ends.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    // Without a name argument the lookup is skipped and the usage path below runs, so args.at(1)
    // is never read out of range.
    const auto found = args.size() >= 2 ? windows().find(args.at(1)) : windows().end();
    if (found == windows().end()) {
        QTextStream err(stderr);
        err << "usage: chem_window NAME [OUT.png]\nwindows:";
        for (const auto& entry : windows()) {
            err << " " << entry.first;
        }
        err << "\n";
        return 2;
    }
    qb::form<frmSplash>();
    qb::unloadForm<frmSplash>();
    qb::form<frmMain>();
    qb::form<frmChemProp>();
    qb::Form& window = found->second();
    window.Show();
    qb::setMousePointer(qb::MousePointer::Default);
    if (args.size() == 3) {
        // Runs only when exactly one path follows the name. 300 ms after the event loop starts,
        // the window's picture is saved, and exec returns 0 on success or 1 if saving fails.
        QTimer::singleShot(300, &window, [&window, out = args.at(2)] {
            QApplication::exit(window.grab().save(out) ? 0 : 1);
        });
    }
    return QApplication::exec();
}
