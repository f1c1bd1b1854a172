/*
 * Tests of the chemical step. The main window's cmdChemP opens the chemical dialog modally, and
 * its OK or Cancel decides what reaches sim().chem and what the dialog shows when it is opened
 * again. ChemStepTest shows the main window before the database copy is taken. Each
 * seam.actOnModal script is queued before the click that opens the dialog, and it runs inside that
 * click, so the checks after the click see the dialog closed again.
 */
#include "AppFixture.h"

#include <NumberText.h>

using namespace qb;
using namespace qb::testing;

namespace {

// The eight field texts of the first database row as loaded, in the order shownTexts returns them.
// A Cancel before any OK must put exactly these back.
const QStringList BenzeneTexts{"Benzene", "78.11", "25", "1780", "12700", "2.13", "0.1", "17000"};

} // namespace

// Row 2 of the list is Chlorobenzene, and its stored values reach sim().chem unchanged. DEN[1] is
// derived from the "25" typed into Text2, so the expected value repeats the same float expression
// and must match exactly. No database operation is left pending afterwards.
TEST_F(ChemStepTest, MainWindowStepOkAcceptsTheChemicalAndEnablesTheEnvironmentStep) {
    frmMain& main = form<frmMain>();
    main.cmdChemP.setEnabled(true);
    seam.actOnModal("frmChemProp", [](Form& w) {
        pickItem(w, "cboChemName", 2);
        typeInto(w, "Text2", "25");
        click(w, "cmdCPOK");
    });
    click(main, "cmdChemP");
    EXPECT_FALSE(form<frmChemProp>().isVisible());
    EXPECT_TRUE(main.Image2.Visible());
    EXPECT_TRUE(main.cmdEnvP.Enabled());
    EXPECT_EQ(focusName(main), "cmdEnvP");
    const ChemicalInputs& chem = sim().chem;
    EXPECT_EQ(chem.ChemName, "Chlorobenzene");
    EXPECT_EQ(chem.W, 112.56f);
    EXPECT_EQ(chem.S, 484.0f);
    EXPECT_EQ(chem.LKOW, 2.84f);
    EXPECT_EQ(chem.TSH, 17000.0f);
    EXPECT_EQ(sim().env.DEN[1], static_cast<float>((2938.425 / 8.314) / (25.0f + 273.15)));
    EXPECT_EQ(prog().db.DBOpMode, DBOperation::None);
}

// No OK was ever given, so Cancel puts back the row as loaded, leaves the focus where it was and
// stores no chemical name.
TEST_F(ChemStepTest, CancelBeforeAnyOkRestoresTheFirstRowAsLoaded) {
    frmChemProp& w = chemProp();
    pickItem(w, "cboChemName", 2);
    typeInto(w, "Text1", "5");
    QWidget* focusBefore = form<frmMain>().focusWidget();
    click(w, "cdmCPCanc");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(shownTexts(w), BenzeneTexts);
    EXPECT_EQ(form<frmMain>().focusWidget(), focusBefore);
    EXPECT_EQ(sim().chem.ChemName, "");
}

// Two scripts run in order: the first confirms Chlorobenzene with edited texts, and the second
// picks row 0 and then cancels. The reopened dialog shows the confirmed values written back from
// 4-byte floats, so "1.50" comes back as "1.5".
TEST_F(ChemStepTest, CancelAfterAnOkRestoresTheConfirmedChemicalAsFloatTexts) {
    frmMain& main = form<frmMain>();
    main.cmdChemP.setEnabled(true);
    seam.actOnModal("frmChemProp", [](Form& w) {
        pickItem(w, "cboChemName", 2);
        typeInto(w, "Text1", "1.50");
        typeInto(w, "Text3", "123.456789");
        click(w, "cmdCPOK");
    });
    seam.actOnModal("frmChemProp", [](Form& w) {
        pickItem(w, "cboChemName", 0);
        click(w, "cdmCPCanc");
    });
    click(main, "cmdChemP");
    click(main, "cmdChemP");
    frmChemProp& w = form<frmChemProp>();
    EXPECT_EQ(w.cboChemName.Text(), "Chlorobenzene");
    EXPECT_EQ(w.Text1.Text(), "1.5");
    EXPECT_EQ(w.Text3.Text(), floatText(123.456789f));
    EXPECT_EQ(w.Text18.Text(), "0.1");
    EXPECT_EQ(focusName(main), "cmdEnvP");
    EXPECT_EQ(sim().chem.W, 1.5f);
}
