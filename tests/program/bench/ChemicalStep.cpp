/*
 * Brings the program to the chemical step: it resets the program, points it at the given database,
 * shows the main window and answers the simulation-identity dialog through the scripted seam. A
 * modal is scripted on the seam before the click that raises it, because the modal runs inside
 * that click.
 */
#include "ChemicalStep.h"

#include "BenchProgram.h"
#include "GuiActions.h"
#include "ProgramState.h"
#include "WindowRegistry.h"
#include "frmMain.h"

namespace bench {

using qb::testing::click;

ChemicalStep::ChemicalStep(const QString& chemicalDatabase) {
    startProgram();
    prog().db.ChemDBPath = chemicalDatabase;
    frmMain& main = qb::form<frmMain>();
    main.Show();
    m_seam.actOnModal(QStringLiteral("frmSimID"),
                      [](qb::Form& w) { click(w, QStringLiteral("cmdUseOK")); });
    click(main, QStringLiteral("cmdUseID"));
}

ChemicalStep::~ChemicalStep() {
    // Deferred deletions are flushed as well, so that the next ChemicalStep starts with no windows
    // left.
    qb::WindowRegistry::unloadAll();
    settle();
}

void ChemicalStep::open(const std::function<void(frmChemProp&)>& whileShown) {
    // Capturing by reference is enough, because the script runs inside the cmdChemP click below,
    // while `whileShown` is still alive.
    m_seam.actOnModal(QStringLiteral("frmChemProp"), [&whileShown](qb::Form& w) {
        whileShown(static_cast<frmChemProp&>(w));
        click(w, QStringLiteral("cdmCPCanc"));
    });
    click(qb::form<frmMain>(), QStringLiteral("cmdChemP"));
}

} // namespace bench
