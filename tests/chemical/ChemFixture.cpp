/*
 * Describes the chemical side of the shared record-dialog fixture and gives ChemTest its chemical
 * helpers. chemSide builds a single descriptor once, as a function-local static, naming the
 * chemical dialogs, their buttons and boxes, and the confirmation labels, with a lambda that reads
 * the simulation's current chemical name. shownTexts and typeValues both go through the
 * descriptor's value boxes, so every test reads and types the seven values in the same order.
 */
#include "ChemFixture.h"

#include "ChemRecords.h"

#include <SimulationState.h>
#include <WindowRegistry.h>

const Side& chemSide() {
    // The seven value boxes are listed top to bottom as the tests use them, with Text18 between
    // Text5 and Text6; the seven confirmation labels follow Label12 to Label18.
    static const Side side{
        "Chemical",
        chemRecords,
        QStringLiteral("frmChemProp"),
        QStringLiteral("cmdCPOK"),
        QStringLiteral("frmDBMessage"),
        QStringLiteral("txtNewChemNm"),
        QStringLiteral("frmDatabaseOp"),
        QStringLiteral("Label5"),
        {"Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Label18"},
        [] { return sim().chem.ChemName; },
        {"Text1", "Text2", "Text3", "Text4", "Text5", "Text18", "Text6"},
    };
    return side;
}

frmChemProp& ChemTest::chemProp() {
    // Every call returns the same loaded form and shows it again, so repeated calls within a test
    // act on one dialog.
    frmChemProp& w = qb::form<frmChemProp>();
    w.Show();
    return w;
}

QStringList ChemTest::shownTexts(frmChemProp& w) {
    return textsOf(w, QStringLiteral("cboChemName"), chemSide().valueBoxes);
}

void ChemTest::typeValues(QWidget& w, const QStringList& values) {
    typeValuesInto(w, chemSide().valueBoxes, values);
}
