/*
 * Checks the diagram form against the known simulation that PrintTest sets up: the caption of each
 * label, the picture drawn behind the controls, the fallback when the picture file is missing or
 * unreadable, and the rebuild on showing and on return from help. The tests that change the
 * program folder restore it straight after building the form, so the picture is looked up while
 * the form is built.
 */
#include "GuiActions.h"
#include "MousePointer.h"
#include "PrintFixture.h"
#include "ProgramFiles.h"
#include "ProgramState.h"
#include "Screen.h"
#include "SimulationState.h"
#include "Twips.h"
#include "WindowRegistry.h"
#include "frmChemProp.h"
#include "frmDiagram.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

using qb::testing::click;

class DiagramTest : public PrintTest {};

struct Caption {
    qb::Label* label;
    const char* text;
};

TEST_F(DiagramTest, LabelsOfTheKnownSimulation) {
    frmDiagram& d = qb::form<frmDiagram>();
    const Caption table[] = {
        {&d.Label10, "Version 2.00"},
        {&d.Label1, "Benzene"},
        {&d.Label12, "Generic Lake"},
        {&d.Label7, "Fugacity = 713 \u00b5Pa"},
        {&d.Label8, "Concentration = 1.00E-04 g/m\u00b3"},
        {&d.Label9, "Fugacity = 3.10E+07 \u00b5Pa"},
        {&d.Label15, "Concentration = 7.99 g/m\u00b3"},
        {&d.Label2, "4.06E-03 kg/yr"},
        {&d.Label3, "2.26 kg/yr"},
        {&d.Label4, "18.3 kg/yr"},
        {&d.Label5, "1426 kg/yr"},
        {&d.Label6, "18.3 kg/yr"},
        {&d.Label16, "97891 kg/yr"},
        {&d.lblDate, "Date:  2026-12-15   Time:  14:05:09"},
        {&d.lblSimID, "Simulation ID:   Lake study 7\r\n"
                      "Additional Comments:   Design concentrations in the generic lake"},
    };
    for (const Caption& c : table) {
        // Each failure carries the label's object name, so the wrong row can be found.
        EXPECT_EQ(c.label->Caption().toStdString(), c.text) << c.label->objectName().toStdString();
    }
    EXPECT_EQ(d.Label11.Caption(), QStringLiteral("Quellbed"));
    EXPECT_TRUE(d.hasPicture());
    // The date and identity labels are filled in but stay hidden on screen.
    EXPECT_FALSE(d.lblDate.Visible());
    EXPECT_FALSE(d.lblSimID.Visible());
    EXPECT_EQ(qb::mousePointer(), qb::MousePointer::Default);
}

TEST_F(DiagramTest, NamesComeFromThePropertyDialogsAndEmptyIdentityKeepsBothLines) {
    qb::form<frmChemProp>().cboChemName.setText(QStringLiteral("Benzene (as shown)"));
    sim().identity = SimulationIdentity{};
    frmDiagram& d = qb::form<frmDiagram>();
    EXPECT_EQ(d.Label1.Caption(), QStringLiteral("Benzene (as shown)"));
    // An empty identity still gives both heading lines, with nothing after either heading.
    EXPECT_EQ(d.lblSimID.Caption(), QStringLiteral("Simulation ID:   \r\nAdditional Comments:   "));
}

// What the user sees comes from the build on showing, and the return from the help viewer
// builds again.
TEST_F(DiagramTest, ShowingAndReturningFromHelpRebuild) {
    frmDiagram& d = qb::form<frmDiagram>();
    // The value changes after the form is built but before it is shown. Seeing 0.500 inside the
    // modal proves that showing rebuilt the labels.
    sim().transfer.RDEPKG = 0.5f;
    seam.actOnModal(QStringLiteral("frmDiagram"), [&](qb::Form& shown) {
        EXPECT_EQ(d.Label2.Caption(), QStringLiteral("0.500 kg/yr"));
        d.move(0, 0);
        // The value changes again and the form is moved before Help is clicked. Seeing 2.00 and a
        // centred form afterwards shows that returning from help rebuilt and re-centred the form.
        sim().transfer.RDEPKG = 2.0f;
        click(shown, QStringLiteral("cmdDiag_Help"));
        qb::testing::processEvents();
        EXPECT_EQ(d.Label2.Caption(), QStringLiteral("2.00 kg/yr"));
        // The expected left edge takes 9000 twips as the form's width. For a screen 15360 twips
        // wide it is (15360 - 9000) / 2 = 3180 twips.
        const int centred = (qb::screenSizeTwips().width() - 9000) / 2;
        EXPECT_EQ(d.x(), qb::twipsToPixels(centred)); // centred again
        click(shown, QStringLiteral("cmdDiag_OK"));
    });
    // This handler answers the help window opened from inside the diagram's modal. While help is
    // open, HelpKey names the diagram's topic.
    seam.actOnModal(QStringLiteral("frmHelpSmall"), [](qb::Form& help) {
        EXPECT_EQ(prog().ui.HelpKey, QStringLiteral("DIAG"));
        click(help, QStringLiteral("Command1"));
    });
    d.ShowModal();
    qb::testing::processEvents();
    EXPECT_FALSE(qb::formExists<frmDiagram>());
    // After both windows close, HelpKey is empty again and the only step logged is the focus step.
    EXPECT_EQ(prog().ui.HelpKey, QString());
    EXPECT_EQ(workflowLog.calls(), QStringList{QStringLiteral("focus Display")});
}

// The picture is our drawing of the compartments; the water shows through the clear labels.
TEST_F(DiagramTest, PictureLiesBehindTheControls) {
    frmDiagram& d = qb::form<frmDiagram>();
    QImage image(d.size(), QImage::Format_ARGB32);
    d.render(&image);
    // The point at (300, 1800) twips lies in the picture's water. Behind the clear labels it must
    // show a colour that is not white and has more blue than red.
    const QColor water = image.pixelColor(qb::twipsToPixels(300), qb::twipsToPixels(1800));
    EXPECT_NE(water, QColor(Qt::white));
    EXPECT_LT(water.red(), water.blue());
}

TEST_F(DiagramTest, MissingPictureLeavesWhiteBackgroundAndTheLabels) {
    QTemporaryDir empty;
    // The empty folder is set only while the form is built, then reset, so later tests find the
    // real picture.
    qb::setProgramFolderForTesting(empty.path());
    frmDiagram& d = qb::form<frmDiagram>();
    qb::setProgramFolderForTesting(QString());
    EXPECT_FALSE(d.hasPicture());
    EXPECT_EQ(d.Label3.Caption(), QStringLiteral("2.26 kg/yr"));
    QImage image(d.size(), QImage::Format_ARGB32);
    d.render(&image);
    EXPECT_EQ(image.pixelColor(qb::twipsToPixels(300), qb::twipsToPixels(1800)), QColor(Qt::white));
}

TEST_F(DiagramTest, UnreadablePictureIsTakenAsMissing) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Images")));
    QFile broken(folder.filePath(QStringLiteral("Images/Qubd_Diag.svg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // An unfinished SVG. Loading it must fail, and the form must behave as if no picture existed,
    // with its labels still filled in.
    broken.write("<svg this is not");
    broken.close();
    qb::setProgramFolderForTesting(folder.path());
    frmDiagram& d = qb::form<frmDiagram>();
    qb::setProgramFolderForTesting(QString());
    EXPECT_FALSE(d.hasPicture());
    EXPECT_EQ(d.Label6.Caption(), QStringLiteral("18.3 kg/yr"));
}

} // namespace
