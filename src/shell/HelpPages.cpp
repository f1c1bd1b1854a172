/*
 * Holds the two fixed tables of help keys, one for each viewer, and a linear lookup by exact key.
 * Each entry gives the viewer's title and page file and, where set, the calling window and
 * title-strip label that the viewer recolours on close.
 */
#include "HelpPages.h"

const QList<HelpPage>& smallHelpPages() {
    // A function-local static, built on the first call and kept for the program's life, so a
    // viewer can hold a reference to it.
    static const QList<HelpPage> pages{
        {"SIMID", "Help  -  Simulation ID", "\\HelpFile\\SimID.rtf", "frmSimID", "lblUseID"},
        {"CONCENTRATION", "Help - Concentrations", "\\HelpFile\\Conc.rtf", "frmConc", "Label1"},
        {"ENVPARA", "Help  -  Environment Parameters", "\\HelpFile\\EnvPara.rtf", "frmEnvParm",
         "Label1"},
        {"RESULTS", "Help  -  Results", "\\HelpFile\\Results.rtf", "frmResults", "Label1"},
        {"DIAG", "Help  -  Diagram", "\\HelpFile\\Diag.rtf", "", ""},
    };
    return pages;
}

const QList<HelpPage>& largeHelpPages() {
    // The save and delete entries of the two sides share titles and differ in page file, and for a
    // side also in window, so only the key picks the page. MAIN and NEWFEAT name no window, so
    // closing their viewer recolours nothing.
    static const QList<HelpPage> pages{
        {"MAIN", "Help  -  General Program Information", "\\HelpFile\\General.rtf", "", ""},
        {"CHEMPROP", "Help  -  Chemical Properties", "\\HelpFile\\ChProp.rtf", "frmChemProp",
         "Label1"},
        {"ENVPROP", "Help - Environment Properties", "\\HelpFile\\EnvProp.rtf", "frmEnvProp",
         "Label1"},
        {"NEWCHEM", "Help  -  New Chemical", "\\HelpFile\\NewChem.rtf", "frmNewChem", "Label1"},
        {"NEWENV", "Help - New Environment", "\\HelpFile\\NewEnv.rtf", "frmNewEnv", "Label1"},
        {"PRINT", "Help  -  Print Simulation", "\\HelpFile\\Print.rtf", "frmPrint", "Label1"},
        {"DBMessS", "Help  -  Database Message (Save)", "\\HelpFile\\DBMessS.rtf", "frmDBMessage",
         "Label1"},
        {"DBMessD", "Help  -  Database Message (Delete)", "\\HelpFile\\DBMessD.rtf", "frmDBMessage",
         "Label1"},
        {"ENVDBMessS", "Help  -  Database Message (Save)", "\\HelpFile\\EnvDBMessS.rtf",
         "frmEnvDbMessage", "Label1"},
        {"ENVDBMessD", "Help  -  Database Message (Delete)", "\\HelpFile\\EnvDBMessD.rtf",
         "frmEnvDbMessage", "Label1"},
        {"DB_OP", "Help  -  Database Addition/Change/Deletion", "\\HelpFile\\DBOps.rtf",
         "frmDatabaseOp", "Label3"},
        {"ENVDB_OP", "Help  -  Database Addition/Change/Deletion", "\\HelpFile\\EnvDBOps.rtf",
         "frmDbOpEnv", "Label23"},
        {"CHEMPARA", "Help  -  Chemical Parameters", "\\HelpFile\\ChemPara.rtf", "frmChemParm",
         "Label1"},
        {"NEWFEAT", "New Features", "/HelpFile/NewFeatures.rtf", "", ""},
    };
    return pages;
}

const HelpPage* findHelpPage(const QList<HelpPage>& pages, const QString& key) {
    for (const HelpPage& page : pages) {
        // Exact, case-sensitive comparison; a key listed only in the other viewer's table is not
        // found here.
        if (page.key == key) {
            return &page;
        }
    }
    return nullptr;
}
