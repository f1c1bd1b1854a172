/*
 * Tests the Print Simulation dialog opened by the main window's print button: what it shows, what
 * it stores back into the simulation's identity, and what reaches the recorded printer. Each test
 * goes through printSimulation, which registers the dialog actions on the modal seam before
 * clicking the button, so they run while the dialog is up. Afterwards the tests read the recorded
 * print items, the simulation state and the kept dialog and diagram forms. The expected names,
 * identity and 2026-12-15 date are what the dialog fills from the fixture's state when it opens.
 */
#include "AppFixture.h"
#include "DateTimeText.h"
#include "GuiActions.h"
#include "MousePointer.h"
#include "Printer.h"
#include "ProgramState.h"
#include "SimulationState.h"
#include "WindowRegistry.h"
#include "frmDiagram.h"
#include "frmMain.h"
#include "frmPrint.h"

#include <QImage>

namespace {

using qb::RecordedPrint;
using qb::testing::click;
using qb::testing::typeInto;

class PrintDialogTest : public MainWindowPrintTest {
protected:
    // The main window's Print Simulation, with the user's actions in the dialog.
    void printSimulation(const std::function<void(qb::Form&)>& inDialog) {
        // Registered before the click so the actions run while the modal dialog is open inside
        // that click; set afterwards, they would come too late.
        seam.actOnModal(QStringLiteral("frmPrint"), inDialog);
        frmMain& main = qb::form<frmMain>();
        // Enables the frame and both buttons as a computation would, so the click reaches an
        // enabled cmdPrint and the focus can later land on cmdFile.
        main.Frame3.setEnabled(true);
        main.cmdPrint.setEnabled(true);
        main.cmdFile.setEnabled(true); // as after a computation
        click(main, QStringLiteral("cmdPrint"));
        // Handles events left over from closing the dialog, so the following visibility and focus
        // checks see the settled state.
        qb::testing::processEvents();
    }

    // Counts recorded items of one kind by scanning printed's list; it is 0 when nothing was
    // printed. For NewPage it gives the page breaks inside the document.
    int count(RecordedPrint::Kind kind) const {
        int n = 0;
        for (const RecordedPrint& item : printed->items()) {
            n += item.kind == kind ? 1 : 0;
        }
        return n;
    }

    // Returns the first Window item, which is the printed diagram, or nullptr when there is none.
    // The pointer points into printed's list, so it stays usable only while that list is
    // unchanged.
    const RecordedPrint* window() const {
        for (const RecordedPrint& item : printed->items()) {
            if (item.kind == RecordedPrint::Kind::Window) {
                return &item;
            }
        }
        return nullptr;
    }
};

// The dialog opens with the option at Tables, the date box ticked and the default mouse pointer.
// Command2 closes it without printing, so the click in printSimulation returns.
TEST_F(PrintDialogTest, OpeningFillsTheDialogFromTheState) {
    printSimulation([](qb::Form& shown) {
        auto& dialog = static_cast<frmPrint&>(shown);
        EXPECT_EQ(dialog.Label3.Caption(), QStringLiteral("Benzene"));
        EXPECT_EQ(dialog.Label2.Caption(), QStringLiteral("Generic Lake"));
        EXPECT_EQ(dialog.Text2.Text(), QStringLiteral("Lake study 7"));
        EXPECT_EQ(dialog.Text1.Text(), QStringLiteral("Design concentrations in the generic lake"));
        EXPECT_EQ(dialog.Text3.Text(), QStringLiteral("Date: 2026-12-15      Time: 14:05:09"));
        EXPECT_EQ(dialog.chkDate.Value(), 1);
        EXPECT_TRUE(dialog.OptPrint(0).Value());
        EXPECT_EQ(qb::mousePointer(), qb::MousePointer::Default);
        click(shown, QStringLiteral("Command2"));
    });
}

// One row per print option. option is the OptPrint index clicked, and windowY is the expected top
// of the diagram's printed area.
struct OptionCase {
    const char* name;
    int option;
    int newPages;   // page breaks in the one document
    bool report;    // the report's lines
    double windowY; // the diagram's top, 0 when not printed
};

class PrintOptionTest : public PrintDialogTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(PrintOptionTest, PrintsTheChosenPartsAsOneDocument) {
    const OptionCase& c = GetParam();
    printSimulation([&](qb::Form& shown) {
        typeInto(shown, QStringLiteral("Text2"), QStringLiteral("Edited ID"));
        typeInto(shown, QStringLiteral("Text1"), QStringLiteral("Edited comments"));
        click(shown, QStringLiteral("OptPrint(%1)").arg(c.option));
        click(shown, QStringLiteral("Command1"));
    });
    // Print stores the edited ID and comments before printing, which is why the diagram's lblSimID
    // below shows them.
    EXPECT_EQ(sim().identity.SimulationID, QStringLiteral("Edited ID"));
    EXPECT_EQ(sim().identity.SimComments, QStringLiteral("Edited comments"));
    // Exactly one document is ended for every option, so tables and diagram share a single
    // document.
    EXPECT_EQ(printed->endedDocuments(), 1);
    EXPECT_EQ(count(RecordedPrint::Kind::NewPage), c.newPages);
    const QStringList lines = printedLines(*printed);
    EXPECT_EQ(lines.contains(QStringLiteral("p1 10pt: Simulation ID:  |/Edited ID/")), c.report);
    EXPECT_EQ(lines.contains(QStringLiteral("p3 10pt: _Fugacity_")), c.report);
    const RecordedPrint* diagram = window();
    // ASSERT, so the dereferences below never run on a null pointer.
    ASSERT_EQ(diagram != nullptr, c.windowY > 0);
    if (diagram != nullptr) {
        EXPECT_EQ(diagram->area.top(), c.windowY);
        // The same 9000 x 6585 area at top 750 for both options that print the diagram.
        EXPECT_EQ(diagram->area.size(), QSizeF(9000, 6585));
        // Only one item follows the diagram, so the diagram is drawn after the tables. Page breaks
        // add up the same way: Tables 2, Diagram 0, both 3, that is the tables' 2 plus 1 before
        // the diagram.
        EXPECT_EQ(printed->items()[printed->items().size() - 2].kind, RecordedPrint::Kind::Window);
        EXPECT_EQ(qb::form<frmDiagram>().lblSimID.Caption(),
                  QStringLiteral("Simulation ID:   Edited ID\r\n"
                                 "Additional Comments:   Edited comments"));
    }
    // After printing, the dialog is hidden and the focus goes to Save To File as the next step.
    EXPECT_FALSE(qb::form<frmPrint>().isVisible());
    EXPECT_EQ(mainWindowFocus(), &qb::form<frmMain>().cmdFile);
    EXPECT_EQ(qb::mousePointer(), qb::MousePointer::Default);
    EXPECT_TRUE(seam.msgBoxes().isEmpty()) << "a printer took it: nothing to tell";
}

// The name generator takes each row's name, so the cases read as .../Tables, .../Diagram and
// .../TablesAndDiagrams.
INSTANTIATE_TEST_SUITE_P(Options, PrintOptionTest,
                         ::testing::Values(OptionCase{"Tables", 0, 2, true, 0},
                                           OptionCase{"Diagram", 1, 0, false, 750},
                                           OptionCase{"TablesAndDiagrams", 2, 3, true, 750}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PrintDialogTest, CancelStoresNothingHidesAndFocusesSaveToFile) {
    printSimulation([](qb::Form& shown) {
        typeInto(shown, QStringLiteral("Text2"), QStringLiteral("Not kept"));
        typeInto(shown, QStringLiteral("Text1"), QStringLiteral("Not kept either"));
        click(shown, QStringLiteral("Command2"));
    });
    // The texts typed before Cancel are not written back; the identity keeps the state's values.
    EXPECT_EQ(sim().identity.SimulationID, QStringLiteral("Lake study 7"));
    EXPECT_EQ(sim().identity.SimComments,
              QStringLiteral("Design concentrations in the generic lake"));
    EXPECT_TRUE(printed->items().empty());
    // Existence is checked first, so the visibility check below is about the kept dialog.
    ASSERT_TRUE(qb::formExists<frmPrint>());
    EXPECT_FALSE(qb::form<frmPrint>().isVisible());
    EXPECT_EQ(mainWindowFocus(), &qb::form<frmMain>().cmdFile);
}

// Hidden, not destroyed: the next opening finds the same dialog, refills its boxes and choices
// and takes the names again on activation; the load's date stays.
TEST_F(PrintDialogTest, NextOpeningRefillsTheKeptDialog) {
    // The first opening changes the date box, the option and the ID, then cancels. The second
    // opening must show the defaults and the state's ID again.
    printSimulation([](qb::Form& shown) {
        click(shown, QStringLiteral("chkDate"));
        click(shown, QStringLiteral("OptPrint(2)"));
        typeInto(shown, QStringLiteral("Text2"), QStringLiteral("Discarded"));
        click(shown, QStringLiteral("Command2"));
    });
    const frmPrint* first = &qb::form<frmPrint>();
    // Chemical, environment and clock change between openings. The names follow the new state,
    // while Text3 keeps the first load's 2026-12-15 14:05:09.
    sim().chem.ChemName = QStringLiteral("Naphthalene");
    sim().env.EnvName = QStringLiteral("Generic Harbour");
    qb::setClockForTests([] { return QDateTime(QDate(2027, 1, 2), QTime(8, 0, 0)); });
    printSimulation([&](qb::Form& shown) {
        auto& dialog = static_cast<frmPrint&>(shown);
        // Same address, so the dialog object was reused, not rebuilt.
        EXPECT_EQ(&dialog, first);
        EXPECT_EQ(dialog.Text2.Text(), QStringLiteral("Lake study 7"));
        EXPECT_EQ(dialog.chkDate.Value(), 1);
        EXPECT_TRUE(dialog.OptPrint(0).Value());
        EXPECT_EQ(dialog.Label3.Caption(), QStringLiteral("Naphthalene"));
        EXPECT_EQ(dialog.Label2.Caption(), QStringLiteral("Generic Harbour"));
        EXPECT_EQ(dialog.Text3.Text(), QStringLiteral("Date: 2026-12-15      Time: 14:05:09"));
        click(shown, QStringLiteral("Command2"));
    });
}

// The diagram is printed without ever being shown; the print-only labels show just for it.
TEST_F(PrintDialogTest, HiddenDiagramPrintsWithItsPrintOnlyLabels) {
    // The diagram form does not exist before printing, so printing has to create it.
    ASSERT_FALSE(qb::formExists<frmDiagram>());
    printSimulation([](qb::Form& shown) {
        click(shown, QStringLiteral("OptPrint(1)"));
        click(shown, QStringLiteral("Command1"));
    });
    ASSERT_TRUE(qb::formExists<frmDiagram>());
    frmDiagram& d = qb::form<frmDiagram>();
    EXPECT_FALSE(d.isVisible());
    const RecordedPrint* diagram = window();
    ASSERT_NE(diagram, nullptr);
    // lblSimID covers the buttons' place in the print; the date label is opaque white.
    const QImage& image = diagram->image;
    const QPoint okButton = d.cmdDiag_OK.geometry().center();
    EXPECT_EQ(image.pixelColor(okButton), QColor(Qt::white));
    // A point 2 pixels inside the label's bottom-right corner, within the label and clear of its
    // border.
    EXPECT_EQ(image.pixelColor(d.lblDate.geometry().bottomRight() - QPoint(2, 2)),
              QColor(Qt::white));
    // Afterwards the window is as on screen: buttons, no print-only labels.
    EXPECT_TRUE(d.cmdDiag_OK.Visible());
    EXPECT_TRUE(d.cmdDiag_Help.Visible());
    EXPECT_FALSE(d.lblSimID.Visible());
    EXPECT_FALSE(d.lblDate.Visible());
}

// A second print of the kept, hidden diagram rebuilds its texts: new values, the edited
// identity, its own date; without the date box ticked the date label stays hidden.
TEST_F(PrintDialogTest, SecondDiagramPrintShowsTheNewStateWithoutDate) {
    // The date box opens ticked, so one click on chkDate clears it for withDate false. Option 1
    // prints the diagram alone.
    const auto printDiagram = [this](const QString& id, bool withDate) {
        printSimulation([&](qb::Form& shown) {
            typeInto(shown, QStringLiteral("Text2"), id);
            if (!withDate) {
                click(shown, QStringLiteral("chkDate"));
            }
            click(shown, QStringLiteral("OptPrint(1)"));
            click(shown, QStringLiteral("Command1"));
        });
    };
    printDiagram(QStringLiteral("First"), true);
    // Copied by value. window() returns the first Window item, which is this print even after the
    // second one is added.
    const QImage firstImage = window()->image;
    // A new transfer value, so Label6 must be rebuilt to show "5.00 kg/yr".
    sim().transfer.RBURKG = 5.0f;
    qb::setClockForTests([] { return QDateTime(QDate(2027, 1, 2), QTime(8, 0, 0)); });
    printDiagram(QStringLiteral("Second"), false);
    frmDiagram& d = qb::form<frmDiagram>();
    EXPECT_EQ(d.Label6.Caption(), QStringLiteral("5.00 kg/yr"));
    EXPECT_TRUE(d.lblSimID.Caption().startsWith(QStringLiteral("Simulation ID:   Second\r\n")));
    // The caption is rebuilt with the new clock even though the unticked box keeps the label out
    // of the print.
    EXPECT_EQ(d.lblDate.Caption(), QStringLiteral("Date:  2027-01-02   Time:  08:00:00"));
    const RecordedPrint* second = nullptr;
    // Keeps the last Window item, the second print, because window() returns the first.
    for (const RecordedPrint& item : printed->items()) {
        if (item.kind == RecordedPrint::Kind::Window) {
            second = &item;
        }
    }
    ASSERT_NE(second, nullptr);
    // Without the date label the picture shows where it stood.
    const QRect dateLabel = d.lblDate.geometry();
    EXPECT_NE(second->image.copy(dateLabel), firstImage.copy(dateLabel));
}

TEST_F(PrintDialogTest, FailedPrintShowsAMessageAndKeepsEverything) {
    // The next document fails with this text. The handler below answers the resulting box before
    // clicking Print.
    printed->failNextDocument(QStringLiteral("No printer."));
    printSimulation([this](qb::Form& shown) {
        seam.answerMsgBox(qb::mbOK);
        typeInto(shown, QStringLiteral("Text2"), QStringLiteral("Try again"));
        click(shown, QStringLiteral("Command1"));
        // After the failure the dialog stays open for another try; Command2 then closes it.
        EXPECT_TRUE(shown.isVisible());
        click(shown, QStringLiteral("Command2"));
    });
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    EXPECT_EQ(seam.msgBoxes()[0].style, qb::mbExclamation);
    EXPECT_TRUE(seam.msgBoxes()[0].prompt.contains(QStringLiteral("No printer.")));
    EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("1"));
    // "Try again" was typed and Print clicked, yet the failed print kept the earlier ID.
    EXPECT_EQ(sim().identity.SimulationID, QStringLiteral("Lake study 7"));
    EXPECT_EQ(qb::mousePointer(), qb::MousePointer::Default);
}

TEST_F(PrintDialogTest, HelpGreysTheTitleStripUntilTheViewerCloses) {
    printSimulation([this](qb::Form& shown) {
        // The viewer's handler is registered before cmdPS_Help is clicked. While it is open,
        // HelpKey is "PRINT" and the title strip is grey.
        seam.actOnModal(QStringLiteral("frmHelpLarge"), [](qb::Form& help) {
            EXPECT_EQ(prog().ui.HelpKey, QStringLiteral("PRINT"));
            EXPECT_EQ(qb::form<frmPrint>().Label1.BackColor(), qb::titleStripGrey);
            click(help, QStringLiteral("cmdClose"));
        });
        click(shown, QStringLiteral("cmdPS_Help"));
        qb::testing::processEvents();
        // Once the viewer has closed and events have been handled, the strip has its colour again.
        EXPECT_EQ(static_cast<frmPrint&>(shown).Label1.BackColor(), qb::titleStripColour);
        click(shown, QStringLiteral("Command2"));
    });
}

} // namespace
