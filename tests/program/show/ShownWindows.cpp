/*
 * Opens any of the program's windows by name, with the program brought to the state that window
 * expects. A static table maps each name to a Stage and a call that loads the window. open looks
 * the name up and, for any stage past None, runs start-up: the splash is loaded and unloaded,
 * frmMain is loaded, the databases are swapped for copies and both property dialogs are loaded.
 * For Computed it then fills and computes a simulation. Only then does it run the entry's call,
 * which may first set the database mode or help key that the window reads at load.
 */
#include "ShownWindows.h"

#include "CalculateModel.h"
#include "ModelCases.h"
#include "MousePointer.h"
#include "ProgramState.h"
#include "SimulationState.h"
#include "TabControl.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmCalcs.h"
#include "frmChemParm.h"
#include "frmChemProp.h"
#include "frmConc.h"
#include "frmDBMessage.h"
#include "frmDatabaseOp.h"
#include "frmDbOpEnv.h"
#include "frmDiagram.h"
#include "frmEnvDbMessage.h"
#include "frmEnvParm.h"
#include "frmEnvProp.h"
#include "frmHelpLarge.h"
#include "frmHelpSmall.h"
#include "frmMain.h"
#include "frmNewChem.h"
#include "frmNewEnv.h"
#include "frmPrint.h"
#include "frmResults.h"
#include "frmSimID.h"
#include "frmSplash.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <map>

namespace shown_windows {

namespace {

// How a window comes up: before the program has started, after start-up, or over a computed
// simulation with the property dialogs loaded (the output views read their name boxes).
enum class Stage { None, Started, Computed };

// The stage open must reach before calling open, and a call that loads the window and returns it.
struct Shown {
    Stage stage;
    std::function<qb::Form&()> open;
};

// A window that needs nothing set beyond its stage; qb::form<W>() loads it.
template <class W>
Shown plain(Stage stage) {
    return {stage, []() -> qb::Form& { return qb::form<W>(); }};
}

// A window that reads the database operation or the help page at its load.
template <class W>
Shown inMode(DBOperation mode) {
    // The mode is set inside the call, not when the table is built, so that it comes after open
    // has loaded the property dialogs, whose load resets the database operation.
    return {Stage::Started, [mode]() -> qb::Form& {
                prog().db.DBOpMode = mode;
                return qb::form<W>();
            }};
}

template <class W>
Shown withHelp(const QString& key) {
    // Always the Started stage; the key is set just before the load, which reads it.
    return {Stage::Started, [key]() -> qb::Form& {
                prog().ui.HelpKey = key;
                return qb::form<W>();
            }};
}

const std::map<QString, Shown>& windows() {
    // Built once, on the first call. Being a std::map, it keeps its keys sorted by QString order.
    // One class can appear under several names, each with its own mode (frmDBMessageSave and
    // frmDBMessageDelete).
    static const std::map<QString, Shown> shown{
        {QStringLiteral("frmSplash"), plain<frmSplash>(Stage::None)},
        {QStringLiteral("frmMain"), plain<frmMain>(Stage::Started)},
        {QStringLiteral("frmSimID"), plain<frmSimID>(Stage::Started)},
        {QStringLiteral("frmConc"), plain<frmConc>(Stage::Started)},
        {QStringLiteral("frmHelpSmall"), withHelp<frmHelpSmall>(QStringLiteral("CONCENTRATION"))},
        {QStringLiteral("frmHelpLarge"), withHelp<frmHelpLarge>(QStringLiteral("ENVPROP"))},
        {QStringLiteral("frmAbout"), plain<frmAbout>(Stage::Started)},
        {QStringLiteral("frmCalcs"), plain<frmCalcs>(Stage::Started)},
        {QStringLiteral("frmChemProp"), plain<frmChemProp>(Stage::Started)},
        {QStringLiteral("frmNewChem"), plain<frmNewChem>(Stage::Started)},
        {QStringLiteral("frmDBMessageSave"), inMode<frmDBMessage>(DBOperation::Save)},
        {QStringLiteral("frmDBMessageDelete"), inMode<frmDBMessage>(DBOperation::Delete)},
        {QStringLiteral("frmDatabaseOp"), inMode<frmDatabaseOp>(DBOperation::Change)},
        {QStringLiteral("frmDatabaseOpDelete"),
         inMode<frmDatabaseOp>(DBOperation::DeleteFromDatabase)},
        {QStringLiteral("frmEnvProp"), plain<frmEnvProp>(Stage::Started)},
        {QStringLiteral("frmNewEnv"), plain<frmNewEnv>(Stage::Started)},
        {QStringLiteral("frmEnvDbMessageSave"), inMode<frmEnvDbMessage>(DBOperation::Save)},
        {QStringLiteral("frmEnvDbMessageDelete"), inMode<frmEnvDbMessage>(DBOperation::Delete)},
        {QStringLiteral("frmDbOpEnv"), inMode<frmDbOpEnv>(DBOperation::Change)},
        {QStringLiteral("frmDbOpEnvDelete"), inMode<frmDbOpEnv>(DBOperation::DeleteFromDatabase)},
        {QStringLiteral("frmChemParm"), plain<frmChemParm>(Stage::Computed)},
        {QStringLiteral("frmEnvParm"), plain<frmEnvParm>(Stage::Computed)},
        {QStringLiteral("frmResults"), plain<frmResults>(Stage::Computed)},
        {QStringLiteral("frmDiagram"), plain<frmDiagram>(Stage::Computed)},
        {QStringLiteral("frmPrint"), plain<frmPrint>(Stage::Computed)},
    };
    return shown;
}

// Points the program at copies of its databases, so that nothing shown can change them.
bool useDatabaseCopies(const QTemporaryDir& dir) {
    // Both paths are replaced in place, so every later load or query opens the copy. A path whose
    // file name is F becomes dir.filePath(F).
    for (QString* path : {&prog().db.ChemDBPath, &prog().db.EnvDBPath}) {
        const QString copy = dir.filePath(QFileInfo(*path).fileName());
        // QFile::copy does not overwrite, so copying into a dir that already holds F fails. The
        // permissions make the copy writable by its owner even when the source is read-only.
        if (!QFile::copy(*path, copy) ||
            !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner)) {
            QTextStream(stderr) << "cannot copy " << *path << "\n";
            // Returns at the first failure; a path already replaced stays replaced.
            return false;
        }
        *path = copy;
    }
    return true;
}

// A simulation of the first stored chemical and environment, computed as Compute does.
bool computeSimulation() {
    // Fills the shared simulation state with the case helpers. It puts the names into the property
    // dialogs' name boxes, which the output windows read, before the model runs. A failed model is
    // reported on stderr and makes open return nullptr.
    SimulationState& state = sim();
    state.identity.SimulationID = QStringLiteral("Lake check");
    state.identity.SimComments = QStringLiteral("Benzene in the generic lake");
    setBenzene(state);
    setGenericLake(state);
    setDesignConcentrations(state);
    qb::form<frmChemProp>().cboChemName.setText(state.chem.ChemName);
    qb::form<frmEnvProp>().cboEnvName.setText(state.env.EnvName);
    const ModelResult result = CalculateModel();
    if (!result.ok()) {
        QTextStream(stderr) << "the model failed: " << result.error() << "\n";
    }
    return result.ok();
}

} // namespace

// The table's keys in map order, mode variants included.
QStringList names() {
    QStringList list;
    for (const auto& entry : windows()) {
        list.append(entry.first);
    }
    return list;
}

qb::Form* open(const QString& name, const QTemporaryDir& dir) {
    const auto found = windows().find(name);
    if (found == windows().end()) {
        return nullptr;
    }
    const Shown& shown = found->second;
    if (shown.stage != Stage::None) {
        // The splash sets the version and ownership texts, the main window's load the rest.
        qb::form<frmSplash>();
        qb::unloadForm<frmSplash>();
        qb::form<frmMain>();
        // The copies are made only after frmMain's load, from the paths the program holds then. An
        // invalid temporary directory or a failed copy ends the opening here.
        if (!dir.isValid() || !useDatabaseCopies(dir)) {
            return nullptr;
        }
        // Loaded as the program has them before any database dialog (their load resets the
        // database operation).
        qb::form<frmChemProp>();
        qb::form<frmEnvProp>();
    }
    // Computed windows get the start-up above as well as the simulation.
    if (shown.stage == Stage::Computed && !computeSimulation()) {
        return nullptr;
    }
    // The entry's call runs last, so a mode or help key it sets is not undone by the loads above.
    return &shown.open();
}

qb::TabControl* tabsOf(qb::Form& window) {
    // findChildren searches the whole tree, so a tab control inside a frame is found; the first in
    // its order is returned.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* tabs = dynamic_cast<qb::TabControl*>(child)) {
            return tabs;
        }
    }
    return nullptr;
}

} // namespace shown_windows
