/*
 * Drives the program end to end as a user would: the splash, the main window, two simulations with
 * database edits, printing, saving to a file, a new simulation and quitting, then checks what
 * reached the databases and the saved CSV. The fixture resets program and simulation state and
 * points the printer at a PDF target in a temporary folder. Each modal window or message box is
 * answered by a ScriptedSeam action registered before the click that opens it. Helpers read what a
 * control shows, which main buttons are enabled and which marker images are visible, and compare
 * these with constant lists.
 */
#include "DatabaseCopies.h"
#include "DatabaseRows.h"
#include "EnvFixture.h"
#include "Grid.h"
#include "GuiActions.h"
#include "MousePointer.h"
#include "PagePrintTarget.h"
#include "PdfTools.h"
#include "Printer.h"
#include "ProgramState.h"
#include "ScriptedSeam.h"
#include "SimulationState.h"
#include "Timer.h"
#include "WindowRegistry.h"
#include "frmChemProp.h"
#include "frmMain.h"
#include "frmResults.h"
#include "frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qb;
using namespace qb::testing;

namespace {

// What the user reads in a label, a text box or a combo box.
QString shown(QWidget& w, const QString& name) {
    // The control is tried as each of the three kinds in turn. A name that is none of them, or
    // that finds nothing, reports a failure and returns an empty string, so the test goes on and
    // the comparison reports a mismatch.
    QWidget* found = findControl(w, name);
    if (auto* label = qobject_cast<Label*>(found)) {
        return label->Caption();
    }
    if (auto* box = qobject_cast<TextBox*>(found)) {
        return box->Text();
    }
    if (auto* combo = qobject_cast<ComboBox*>(found)) {
        return combo->Text();
    }
    ADD_FAILURE() << name.toStdString() << " shows no text";
    return {};
}

// Texts come back in the order of names, so the result can be compared with parallel lists such as
// ChemBoxes and BenzeneTexts.
QStringList shownAll(QWidget& w, const QStringList& names) {
    QStringList texts;
    for (const QString& name : names) {
        texts.append(shown(w, name));
    }
    return texts;
}

// The grid carries no meta-object of its own.
template <class T>
T* plainControl(QWidget& w, const QString& name) {
    // A wrong kind or a missing control gives nullptr with a non-fatal failure, so callers must
    // check the result, as cell does.
    T* found = dynamic_cast<T*>(findControl(w, name));
    EXPECT_NE(found, nullptr) << name.toStdString() << " is not of the kind asked for";
    return found;
}

QString cell(QWidget& w, const QString& grid, int row, int col) {
    Grid* found = plainControl<Grid>(w, grid);
    // A missing grid reads as an empty cell.
    return found != nullptr ? found->TextMatrix(row, col) : QString();
}

// usableButtons keeps this order, so every list compared with its result must use the same order.
const QStringList MainButtons{"cmdUseID", "cmdChemP",    "cmdEnvP",    "cmdEmis",
                              "cmdRunSm", "cmdChemParm", "cmdEnvParm", "cmdResults",
                              "cmdDiag",  "cmdCalcs",    "cmdNewSm",   "cmdPrint",
                              "cmdFile",  "cmdAbout",    "cmdHelp",    "cmdQuit"};
const QStringList StartButtons{"cmdUseID", "cmdCalcs", "cmdAbout", "cmdHelp", "cmdQuit"};

// The main window's buttons a user can press (their frame enabled too).
QStringList usableButtons(frmMain& main) {
    QStringList names;
    for (const QString& name : MainButtons) {
        if (findControl(main, name)->isEnabled()) {
            names.append(name);
        }
    }
    return names;
}

QStringList visibleMarks(frmMain& main) {
    QStringList names;
    for (const char* name : {"Image1", "Image6", "Image2", "Image3", "Image4"}) {
        if (control<Image>(main, name)->Visible()) {
            names.append(QString::fromLatin1(name));
        }
    }
    return names;
}

// The rows that tableRows returns are compared with MirexRow, RiverRow and DeepRiverRow: column
// values in this order, joined by '|'.
const QStringList ChemColumns{"ChemName", "W", "TC", "S", "P", "LKOW", "KPM", "TSH"};
const QStringList EnvColumns{"EnvName", "A",    "YW",     "YS",     "YD",    "VFS_2", "CSP",
                             "FOCP",    "FOCS", "FOCM",   "GDN",    "GRN",   "GBN",   "LW",
                             "LS",      "BW",   "DEN(2)", "DEN(3)", "DEN(4)"};
const QStringList ChemBoxes{"cboChemName", "Text1", "Text2",  "Text3",
                            "Text4",       "Text5", "Text18", "Text6"};
const QStringList NewChemBoxes{"txtChemName", "Text1", "Text2",  "Text3",
                               "Text4",       "Text5", "Text18", "Text6"};
const QStringList BenzeneTexts{"Benzene", "78.11", "25", "1780", "12700", "2.13", "0.1", "17000"};
const QStringList TolueneTexts{"Toluene", "92.14", "25", "515", "3800", "2.69", "0.1", "5500"};
// Typed as the user types it. The database row stores the same values as 0.0001 and 100000000000,
// which is why Text6 reads back as 100000000000 after saving.
const QStringList MirexTyped{"Mirex", "545.5", "25", "1e-4", "1e-4", "6.89", "0.1", "1e+11"};
const QString MirexRow = QStringLiteral("Mirex|545.5|25|0.0001|0.0001|6.89|0.1|100000000000");
const QString RiverRow = QStringLiteral("Generic River Reach|1000000|2|0.05|0.01|0.7|20|0.1|0.02|"
                                        "0.56|5|3|2|0.05|0.05|3.6E-06|1000|1000|2500");
// Differs from RiverRow only in YW, the third field: 3 instead of 2.
const QString DeepRiverRow = QStringLiteral("Deep River|1000000|3|0.05|0.01|0.7|20|0.1|0.02|"
                                            "0.56|5|3|2|0.05|0.05|3.6E-06|1000|1000|2500");

QString sup3() {
    // The superscript three used in the cubic-metre unit headings.
    return QString(QChar(0xB3));
}

// The program on copies of the shipped databases, printing to PDFs in a temporary folder.
class UserSession : public ::testing::Test {
protected:
    void SetUp() override {
        prog() = ProgramState{};
        sim() = SimulationState{};
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Printouts")));
        // Ownership passes to Printer, so m_pdf keeps only a plain pointer for reading the output
        // file name later.
        auto pdf = std::make_unique<PagePrintTarget>(PagePrintTarget::Destination::Pdf,
                                                     m_dir.filePath(QStringLiteral("Printouts")));
        m_pdf = pdf.get();
        Printer::instance().setTarget(std::move(pdf));
    }
    void TearDown() override {
        // Events are processed after unloading so any deferred deletions run before the next test
        // starts.
        WindowRegistry::unloadAll();
        processEvents();
    }

    void confirmIdentity(frmMain& main, const QString& id, const QString& comments) {
        // The action is registered before the click because the modal runs inside click(). After
        // OK, only these six main buttons may be enabled and only Image6 may be visible.
        seam.actOnModal("frmSimID", [id, comments](Form& w) {
            EXPECT_EQ(shown(w, "txtUseNm"), "") << "every simulation starts without an ID";
            EXPECT_EQ(shown(w, "txtComments"), "");
            typeInto(w, "txtUseNm", id);
            typeInto(w, "txtComments", comments);
            click(w, "cmdUseOK");
        });
        click(main, "cmdUseID");
        EXPECT_EQ(usableButtons(main), QStringList({"cmdUseID", "cmdChemP", "cmdCalcs", "cmdAbout",
                                                    "cmdHelp", "cmdQuit"}));
        EXPECT_EQ(visibleMarks(main), QStringList{"Image6"});
    }

    void confirmDesignConcentrations(frmMain& main) {
        seam.actOnModal("frmConc", [](Form& w) {
            // The defaults the dialog must show before OK.
            EXPECT_EQ(shown(w, "Text2"), ".0001");
            EXPECT_EQ(shown(w, "Text1"), "10");
            click(w, "cmdEmOK");
        });
        click(main, "cmdEmis");
        EXPECT_EQ(focusName(main), "cmdRunSm");
        EXPECT_EQ(visibleMarks(main), QStringList({"Image6", "Image2", "Image3", "Image4"}));
    }

    void compute(frmMain& main) {
        ASSERT_TRUE(main.cmdRunSm.isEnabled());
        // The message-box count is taken before the run, so any box shown during the run counts as
        // a failure.
        const qsizetype boxes = seam.msgBoxes().size();
        click(main, "cmdRunSm");
        EXPECT_EQ(seam.msgBoxes().size(), boxes) << "the run failed";
        EXPECT_EQ(usableButtons(main), MainButtons) << "after Compute every button works";
        EXPECT_EQ(focusName(main), "cmdChemParm");
        EXPECT_EQ(mousePointer(), MousePointer::Default);
    }

    // One compartment page of the results: each unit and percentage choice, then back.
    static void switchCompartmentPage(Form& w, int page, const QString& percentOfOwn) {
        // Page p uses Grid2(p) and the options numbered 2p and 2p+1. For page 1 these are
        // optUnitConcAmt(2) and (3) for moles and grams, and optPercent(2) and (3) for percent of
        // system and percent of own compartment.
        clickTab(w, "SSTab1", page);
        const QString grid = QStringLiteral("Grid2(%1)").arg(page);
        const QString moles = QStringLiteral("optUnitConcAmt(%1)").arg(2 * page);
        const QString grams = QStringLiteral("optUnitConcAmt(%1)").arg(2 * page + 1);
        const QString ofSystem = QStringLiteral("optPercent(%1)").arg(2 * page);
        const QString ofOwn = QStringLiteral("optPercent(%1)").arg(2 * page + 1);
        const auto headings = [&] {
            // The headings sit in row 1 of the grid, in columns 2, 4 and 5.
            return QStringList{cell(w, grid, 1, 2), cell(w, grid, 1, 4), cell(w, grid, 1, 5)};
        };
        const QString molesPerM3 = "mol/m" + sup3();
        const QString gramsPerM3 = "g/m" + sup3();
        EXPECT_EQ(headings(), QStringList({molesPerM3, "mol", "% in System"}));
        const QString firstValue = cell(w, grid, 2, 2);
        click(w, grams);
        EXPECT_EQ(headings(), QStringList({gramsPerM3, "g", "% in System"}));
        // Grams must change the first value, and switching back to moles must restore it exactly.
        // The unit and percent choices must change only their own headings.
        EXPECT_NE(cell(w, grid, 2, 2), firstValue);
        click(w, ofOwn);
        EXPECT_EQ(headings(), QStringList({gramsPerM3, "g", percentOfOwn}));
        click(w, moles);
        EXPECT_EQ(headings(), QStringList({molesPerM3, "mol", percentOfOwn}));
        EXPECT_EQ(cell(w, grid, 2, 2), firstValue);
        click(w, ofSystem);
        EXPECT_EQ(headings(), QStringList({molesPerM3, "mol", "% in System"}));
    }

    QTemporaryDir m_dir;
    ScriptedSeam seam;
    PagePrintTarget* m_pdf = nullptr;
};

TEST_F(UserSession, TwoSimulationsFromStartUpToQuit) {
    // Start-up: the splash for three seconds, then the main window in its start state.
    ManualTimers clock;
    frmSplash& splash = form<frmSplash>();
    splash.Show();
    EXPECT_TRUE(shown(splash, "Label3").endsWith("Version 2.00"));
    EXPECT_EQ(mousePointer(), MousePointer::Hourglass);
    // 2999 ms is not yet enough to end the splash. One more millisecond reaches 3000: the main
    // window then exists and the splash is gone.
    clock.advance(2999);
    EXPECT_FALSE(formExists<frmMain>());
    clock.advance(1);
    ASSERT_TRUE(formExists<frmMain>());
    EXPECT_FALSE(formExists<frmSplash>());
    frmMain& main = form<frmMain>();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.Caption(), "Quellbed");
    EXPECT_EQ(usableButtons(main), StartButtons);
    EXPECT_EQ(visibleMarks(main), QStringList{"Image1"});
    EXPECT_EQ(focusName(main), "cmdUseID");
    EXPECT_EQ(mousePointer(), MousePointer::Default);
    // The database copies are set up after the main window appears, and the database paths are
    // read from program state only after that.
    useDatabaseCopies(m_dir);
    const QString chemDb = prog().db.ChemDBPath;
    const QString envDb = prog().db.EnvDBPath;
    const QStringList shippedChemicals = tableRows(chemDb, "Chemicals", ChemColumns);
    // 13 stored chemicals at the start. The chemical list then holds 14 after Mirex is added and
    // 13 after Toluene is deleted.
    ASSERT_EQ(shippedChemicals.size(), 13);

    confirmIdentity(main, "River walk", "Mirex in a deeper reach");

    // The chemical: look at a stored one, add a new one, save it to the database, take it.
    seam.actOnModal("frmChemProp", [this](Form& w) {
        EXPECT_EQ(shownAll(w, ChemBoxes), BenzeneTexts);
        pickItem(w, "cboChemName", 1);
        EXPECT_EQ(shownAll(w, ChemBoxes), TolueneTexts);
        // Nested actions: the frmNewChem action and the message-box answer are queued inside the
        // chemical dialog's action, before the clicks that need them.
        seam.actOnModal("frmNewChem", [](Form& dialog) {
            EXPECT_EQ(shownAll(dialog, NewChemBoxes), QStringList(8, QString()));
            for (int i = 0; i < NewChemBoxes.size(); ++i) {
                typeInto(dialog, NewChemBoxes[i], MirexTyped[i]);
            }
            click(dialog, "cmdCPOK");
        });
        seam.answerMsgBox(mbOK); // how to keep it: Save
        click(w, "cmdNewChem");
        EXPECT_EQ(shownAll(w, ChemBoxes), MirexTyped);
        seam.actOnModal("frmDatabaseOp", [](Form& dialog) {
            EXPECT_EQ(shown(dialog, "Label3"), "Database Addition");
            EXPECT_EQ(shown(dialog, "Label5"), "Mirex");
            click(dialog, "cmdDB_OK");
        });
        click(w, "cmdSave");
        EXPECT_EQ(control<ComboBox>(w, "cboChemName")->ListCount(), 14);
        EXPECT_EQ(shown(w, "Text6"), "100000000000") << "the stored row read back";
        click(w, "cmdCPOK");
    });
    click(main, "cmdChemP");
    // Exactly one message box so far: the one asking how to keep the new chemical.
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    EXPECT_EQ(seam.msgBoxes()[0].title, "Save to Database");
    EXPECT_EQ(focusName(main), "cmdEnvP");
    EXPECT_EQ(sim().chem.ChemName, "Mirex");

    // The environment: pick one, change its depth, save it under a new name, take it.
    seam.actOnModal("frmEnvProp", [this](Form& w) {
        EXPECT_EQ(shownAll(w, QStringList{"cboEnvName"} + EnvBoxes), LakeTexts);
        pickItem(w, "cboEnvName", 1);
        EXPECT_EQ(shownAll(w, QStringList{"cboEnvName"} + EnvBoxes), RiverTexts);
        // Text6 becomes 3, the field where DeepRiverRow differs from RiverRow.
        typeInto(w, "Text6", "3");
        // Choosing Rename with a new name makes cmdSave add a row. The table then ends with 4
        // rows: the original river unchanged at index 1 and Deep River at index 3.
        seam.actOnModal("frmEnvDbMessage", [](Form& dialog) {
            typeInto(dialog, "Text1", "Deep River");
            click(dialog, "cmdDBMess2"); // Rename
        });
        seam.actOnModal("frmDbOpEnv", [](Form& dialog) {
            EXPECT_EQ(shown(dialog, "Label23"), "Database Addition");
            EXPECT_EQ(shown(dialog, "Label27"), "Deep River");
            click(dialog, "cmdDB_OK");
        });
        click(w, "cmdSave");
        EXPECT_EQ(shown(w, "cboEnvName"), "Deep River");
        EXPECT_EQ(shown(w, "Text6"), "3");
        click(w, "cmdEP_OK");
    });
    click(main, "cmdEnvP");
    EXPECT_EQ(focusName(main), "cmdEmis");
    EXPECT_EQ(sim().env.EnvName, "Deep River");

    confirmDesignConcentrations(main);
    compute(main);

    // Each output view, as the user reads it.
    seam.actOnModal("frmChemParm", [](Form& w) {
        EXPECT_EQ(shown(w, "LblChemName"), "Mirex");
        EXPECT_FALSE(cell(w, "Grid1", 1, 1).isEmpty());
        click(w, "cmdEP_OK");
    });
    click(main, "cmdChemParm");
    seam.actOnModal("frmEnvParm", [](Form& w) {
        EXPECT_EQ(shown(w, "lblEnvName"), "Deep River");
        click(w, "cmdEP_OK");
    });
    click(main, "cmdEnvParm");
    seam.actOnModal("frmResults", [](Form& w) {
        EXPECT_EQ(shown(w, "lblChemName"), "Mirex");
        EXPECT_EQ(shown(w, "lblEnvName"), "Deep River");
        switchCompartmentPage(w, 0, "% in Water");
        switchCompartmentPage(w, 1, "% in Sediment");
        click(w, "cmdEP_OK");
    });
    click(main, "cmdResults");
    seam.actOnModal("frmDiagram", [](Form& w) {
        EXPECT_EQ(shown(w, "Label1"), "Mirex");
        EXPECT_EQ(shown(w, "Label12"), "Deep River");
        EXPECT_FALSE(shown(w, "Label7").isEmpty());
        click(w, "cmdDiag_OK");
    });
    click(main, "cmdDiag");

    // Tables and diagram to one PDF, and the user told where it is.
    seam.actOnModal("frmPrint", [this](Form& w) {
        EXPECT_EQ(shown(w, "Label3"), "Mirex");
        EXPECT_EQ(shown(w, "Label2"), "Deep River");
        EXPECT_EQ(shown(w, "Text2"), "River walk");
        EXPECT_EQ(shown(w, "Text1"), "Mirex in a deeper reach");
        seam.answerMsgBox(mbOK);
        // The answer to the message box is queued before Command1 is clicked. The box's prompt
        // must end with the PDF's path, and pdfinfo must report 4 pages.
        click(w, "OptPrint(2)");
        click(w, "Command1");
    });
    click(main, "cmdPrint");
    const QString pdf = m_pdf->documentFile();
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    EXPECT_EQ(seam.msgBoxes().last().title, "Print Simulation");
    EXPECT_TRUE(seam.msgBoxes().last().prompt.endsWith(pdf)) << pdf.toStdString();
    EXPECT_TRUE(runTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+4\\n")));
    const QString firstPage = pdfPageText(pdf, 1);
    EXPECT_TRUE(firstPage.contains("Mirex")) << firstPage.toStdString();
    EXPECT_TRUE(firstPage.contains("Deep River")) << firstPage.toStdString();

    // Save To File.
    const QString csv = m_dir.filePath("walk.csv");
    // The save dialog is answered as accepted, with the CSV path inside the temporary folder.
    seam.answerSaveFile({true, csv});
    click(main, "cmdFile");
    EXPECT_EQ(focusName(main), "cmdAbout");

    // New Simulation: every window as on its first opening.
    seam.answerMsgBox(mbOK);
    click(main, "cmdNewSm");
    // The title is compared exactly, including its leading and trailing spaces.
    EXPECT_EQ(seam.msgBoxes().last().title, " New Simulation ");
    EXPECT_EQ(usableButtons(main), StartButtons);
    EXPECT_EQ(visibleMarks(main), QStringList{"Image1"});
    EXPECT_EQ(focusName(main), "cmdUseID");
    confirmIdentity(main, "Second", QString());

    // The second simulation deletes a stored chemical first.
    seam.actOnModal("frmChemProp", [this](Form& w) {
        EXPECT_EQ(shownAll(w, ChemBoxes), BenzeneTexts);
        // 14 entries: the Mirex row added in the first simulation is still listed after New
        // Simulation.
        EXPECT_EQ(control<ComboBox>(w, "cboChemName")->ListCount(), 14);
        // Index 1 is Toluene. The deletion dialog must name it, and afterwards the list is back to
        // 13 and the boxes show Benzene again.
        pickItem(w, "cboChemName", 1);
        seam.actOnModal("frmDatabaseOp", [](Form& dialog) {
            EXPECT_EQ(shown(dialog, "Label3"), "Database Deletion");
            EXPECT_EQ(shown(dialog, "Label5"), "Toluene");
            click(dialog, "cmdDB_OK");
        });
        click(w, "cmdDelete");
        EXPECT_EQ(control<ComboBox>(w, "cboChemName")->ListCount(), 13);
        EXPECT_EQ(shownAll(w, ChemBoxes), BenzeneTexts);
        click(w, "cmdCPOK");
    });
    click(main, "cmdChemP");
    seam.actOnModal("frmEnvProp", [](Form& w) {
        EXPECT_EQ(shownAll(w, QStringList{"cboEnvName"} + EnvBoxes), LakeTexts);
        EXPECT_EQ(control<ComboBox>(w, "cboEnvName")->ListCount(), 4);
        click(w, "cmdEP_OK");
    });
    click(main, "cmdEnvP");
    confirmDesignConcentrations(main);
    compute(main);
    // Nothing was picked in this simulation, so the first entries, Benzene and Generic Lake, are
    // used. The moles heading shows the first run's unit choices were not kept.
    seam.actOnModal("frmResults", [](Form& w) {
        EXPECT_EQ(shown(w, "lblChemName"), "Benzene");
        EXPECT_EQ(shown(w, "lblEnvName"), "Generic Lake");
        EXPECT_EQ(cell(w, "Grid2(0)", 1, 2), "mol/m" + sup3()) << "the choices start afresh";
        click(w, "cmdEP_OK");
    });
    click(main, "cmdResults");

    // Quit, answered OK: every window goes.
    seam.answerMsgBox(mbOK);
    click(main, "cmdQuit");
    EXPECT_EQ(seam.msgBoxes().last().title, "Program Exit");
    EXPECT_FALSE(formExists<frmMain>());
    EXPECT_FALSE(formExists<frmChemProp>());
    EXPECT_FALSE(formExists<frmResults>());

    // On disk: the new chemical added, Toluene gone, the renamed environment beside the original.
    QStringList expectedChemicals = shippedChemicals;
    // Toluene was row 1, as in the combo box, and the new Mirex row comes last.
    expectedChemicals.removeAt(1);
    expectedChemicals.append(MirexRow);
    EXPECT_EQ(tableRows(chemDb, "Chemicals", ChemColumns), expectedChemicals);
    const QStringList environments = tableRows(envDb, "Env", EnvColumns);
    ASSERT_EQ(environments.size(), 4);
    EXPECT_EQ(environments[1], RiverRow);
    EXPECT_EQ(environments[3], DeepRiverRow);

    // The saved simulation: the first one, read back.
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromLatin1(file.readAll());
    ASSERT_TRUE(content.endsWith("\r\n"));
    // The trailing CRLF is cut before splitting, so the split does not leave an empty last
    // element. 145 lines remain.
    const QStringList lines = content.chopped(2).split("\r\n");
    EXPECT_EQ(lines.size(), 145);
    EXPECT_EQ(lines.value(3), "Simulation ID:,River walk");
    EXPECT_EQ(lines.value(4), "Addition Description/Comments:,Mirex in a deeper reach");
    EXPECT_EQ(lines.value(8), "CHEMICAL NAME:,Mirex");
    EXPECT_EQ(lines.value(9), "ENVIRONMENT NAME:,Deep River");
    EXPECT_EQ(lines.value(14), "Molar Mass,545.5,g/mol");
    // The file holds the first simulation, saved before New Simulation, so its ID, comments,
    // chemical and environment are the first run's.
    EXPECT_TRUE(lines.last().startsWith("Sediment Losses and Transfer,"))
        << lines.last().toStdString();
}

} // namespace
