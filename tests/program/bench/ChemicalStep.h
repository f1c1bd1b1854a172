#pragma once

#include "ScriptedSeam.h"
#include "frmChemProp.h"

#include <QString>
#include <functional>

namespace bench {

// The chemical step as a user reaches it: the program started over a chemical database, its
// main window up and the simulation identity confirmed with OK. Every window is unloaded
// again at the end.
class ChemicalStep {
public:
    explicit ChemicalStep(const QString& chemicalDatabase);
    ~ChemicalStep();
    ChemicalStep(const ChemicalStep&) = delete;
    ChemicalStep& operator=(const ChemicalStep&) = delete;

    // Presses "Chemical Properties"; `whileShown` runs once the dialog is up with its events
    // handled, then its Cancel closes it. The dialog's own boxes and windows are scripted on
    // seam().
    void open(const std::function<void(frmChemProp&)>& whileShown);
    qb::testing::ScriptedSeam& seam() { return m_seam; }

private:
    qb::testing::ScriptedSeam m_seam;
};

} // namespace bench
