/*
 * Tests the two help viewers through the scripted seam. Each test sets the program's help key,
 * registers an action for the viewer's modal run and then opens the viewer, so the checks inside
 * the action run while the viewer is up and the checks after it run once it has closed. A small
 * caller window is renamed per case to the names a viewer looks for, so the test can see whose
 * title strip comes back in colour. The cases cover every known key, keys a viewer does not know,
 * a broken help folder, and the viewers' fixed sizes.
 */
#include "Label.h"
#include "MousePointer.h"
#include "ProgramFiles.h"
#include "RichTextBox.h"
#include "RtfReader.h"
#include "ShellFixture.h"
#include "frmHelpLarge.h"
#include "frmHelpSmall.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace qb;
using namespace qb::testing;

namespace {

// A window that opens a help viewer: its strip is named as the calling window's, and a
// second strip shows that only the caller's own label gets its colour back.
class HelpCaller : public Form {
public:
    HelpCaller() : Form(QStringLiteral("HelpCaller"), FormStyle::Dialog, 3000, 1000) {}
    // Renamed in each case to the label the viewer restores; its colour after closing is the
    // checked result.
    Label strip{this, QStringLiteral("strip"), {0, 0, 3000, 255}};
    // Never renamed, so its grey must survive every viewer closing.
    Label other{this, QStringLiteral("other"), {0, 300, 3000, 255}};
};

// Which of the two viewer forms a key belongs to; it picks the form's name, its close button and
// which form to open.
enum class Viewer { Small, Large };

struct HelpCase {
    const char* key;
    Viewer viewer;
    // The exact caption of the viewer's Label1, double spaces included.
    const char* title;
    const char* file;    // under HelpFile
    const char* heading; // the page's first line
    const char* window;  // the caller whose strip is restored; "" for none
    // The name the caller's strip takes; read only when window is not empty.
    const char* label;
};

// One row per help key the viewers know. DBMessS and DBMessD share a caller, as do the two
// ENVDBMess rows.
const HelpCase helpCases[] = {
    {"SIMID", Viewer::Small, "Help  -  Simulation ID", "SimID.rtf", "Simulation ID", "frmSimID",
     "lblUseID"},
    {"CONCENTRATION", Viewer::Small, "Help - Concentrations", "Conc.rtf", "Concentrations",
     "frmConc", "Label1"},
    {"ENVPARA", Viewer::Small, "Help  -  Environment Parameters", "EnvPara.rtf",
     "Environment Parameters", "frmEnvParm", "Label1"},
    {"RESULTS", Viewer::Small, "Help  -  Results", "Results.rtf", "Results", "frmResults",
     "Label1"},
    {"DIAG", Viewer::Small, "Help  -  Diagram", "Diag.rtf", "Diagram", "", ""},
    {"MAIN", Viewer::Large, "Help  -  General Program Information", "General.rtf",
     "Quellbed - General Program Information", "", ""},
    {"CHEMPROP", Viewer::Large, "Help  -  Chemical Properties", "ChProp.rtf", "Chemical Properties",
     "frmChemProp", "Label1"},
    {"ENVPROP", Viewer::Large, "Help - Environment Properties", "EnvProp.rtf",
     "Environment Properties", "frmEnvProp", "Label1"},
    {"NEWCHEM", Viewer::Large, "Help  -  New Chemical", "NewChem.rtf", "New Chemical", "frmNewChem",
     "Label1"},
    {"NEWENV", Viewer::Large, "Help - New Environment", "NewEnv.rtf", "New Environment",
     "frmNewEnv", "Label1"},
    {"PRINT", Viewer::Large, "Help  -  Print Simulation", "Print.rtf", "Print Simulation",
     "frmPrint", "Label1"},
    {"DBMessS", Viewer::Large, "Help  -  Database Message (Save)", "DBMessS.rtf",
     "Database Message (Save)", "frmDBMessage", "Label1"},
    {"DBMessD", Viewer::Large, "Help  -  Database Message (Delete)", "DBMessD.rtf",
     "Database Message (Delete)", "frmDBMessage", "Label1"},
    {"ENVDBMessS", Viewer::Large, "Help  -  Database Message (Save)", "EnvDBMessS.rtf",
     "Database Message (Save)", "frmEnvDbMessage", "Label1"},
    {"ENVDBMessD", Viewer::Large, "Help  -  Database Message (Delete)", "EnvDBMessD.rtf",
     "Database Message (Delete)", "frmEnvDbMessage", "Label1"},
    {"DB_OP", Viewer::Large, "Help  -  Database Addition/Change/Deletion", "DBOps.rtf",
     "Database Addition/Change/Deletion", "frmDatabaseOp", "Label3"},
    {"ENVDB_OP", Viewer::Large, "Help  -  Database Addition/Change/Deletion", "EnvDBOps.rtf",
     "Database Addition/Change/Deletion", "frmDbOpEnv", "Label23"},
    {"CHEMPARA", Viewer::Large, "Help  -  Chemical Parameters", "ChemPara.rtf",
     "Chemical Parameters", "frmChemParm", "Label1"},
    {"NEWFEAT", Viewer::Large, "New Features", "NewFeatures.rtf", "New Features", "", ""},
};

// The object name the seam waits for when the viewer runs modally.
QString viewerName(Viewer viewer) {
    return viewer == Viewer::Small ? QStringLiteral("frmHelpSmall")
                                   : QStringLiteral("frmHelpLarge");
}
// The button whose click closes each viewer: Command1 on the small one, cmdClose on the large.
QString closeName(Viewer viewer) {
    return viewer == Viewer::Small ? QStringLiteral("Command1") : QStringLiteral("cmdClose");
}

// Each form runs modally, so the call returns once the action registered with the seam has closed
// it.
void openViewer(Viewer viewer) {
    if (viewer == Viewer::Small) {
        form<frmHelpSmall>().ShowModal();
    } else {
        form<frmHelpLarge>().ShowModal();
    }
}

// Builds the expected text the same way the viewer shows it: the page under HelpFile in the
// program folder, read through the same RTF reader into a plain-text document. A file that will
// not open records a failure naming it.
QString pageText(const QString& file) {
    QFile page(programFolder() + QStringLiteral("/HelpFile/") + file);
    EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << file.toStdString();
    QTextDocument document;
    readRtf(page.readAll(), document);
    return document.toPlainText();
}

} // namespace

TEST_F(ShellTest, EveryHelpKeyShowsItsTitleAndPageAndRestoresItsCallersStrip) {
    // A 1280 by 1024 pixel screen, which the Left check turns into twips: 1280 * 15 = 19200.
    setScreenSizeForTesting(QSize(1280, 1024));
    for (const HelpCase& c : helpCases) {
        SCOPED_TRACE(c.key);
        // The caller is known only by name, as the viewers find it.
        const QString window = QString::fromLatin1(c.window);
        // The previous pass unloaded its caller, so each pass works on a freshly loaded one.
        HelpCaller& caller = form<HelpCaller>();
        // A key with no caller still gets a caller named frmMain with a Label1 strip, so the test
        // can check that nothing restores it.
        caller.setObjectName(window.isEmpty() ? QStringLiteral("frmMain") : window);
        caller.strip.setObjectName(window.isEmpty() ? QStringLiteral("Label1")
                                                    : QString::fromLatin1(c.label));
        // Both strips start grey, as a caller leaves them before it opens help; only the restore
        // is under test.
        caller.strip.setBackColor(titleStripGrey);
        caller.other.setBackColor(titleStripGrey);
        prog().ui.HelpKey = QString::fromLatin1(c.key);

        // Read before the viewer opens, from the same folder it reads.
        const QString expectedPage = pageText(QString::fromLatin1(c.file));
        // Runs when the viewer goes modal, so these checks see it open.
        seam.actOnModal(viewerName(c.viewer), [&](Form& viewer) {
            // The cast relies on both forms being a HelpViewer, with the Label1 and RichTextBox1
            // it holds.
            const auto& help = static_cast<HelpViewer&>(viewer);
            EXPECT_EQ(help.Label1.Caption(), QString::fromLatin1(c.title));
            EXPECT_EQ(help.Label1.BackColor(), titleStripColour);
            const QString shown = help.RichTextBox1.toPlainText();
            // The first line alone, then the whole text: section with 0, 0 takes what comes before
            // the first newline.
            EXPECT_EQ(shown.section(QLatin1Char('\n'), 0, 0), QString::fromLatin1(c.heading));
            EXPECT_EQ(shown, expectedPage) << "the key's own page file";
            // Keeps a page that read as almost nothing from passing just because the expected text
            // is equally empty.
            EXPECT_GT(shown.size(), 200) << "a page with content";
            EXPECT_EQ(help.RichTextBox1.textCursor().position(), 0) << "shown from its top";
            // Centred horizontally in twips and snapped down to a whole pixel. For the large
            // viewer's 8895 twips: (19200 - 8895) / 2 = 5152, then 5152 / 15 = 343 and 343 * 15 =
            // 5145.
            EXPECT_EQ(viewer.Left(), (1280 * 15 - viewer.Width()) / 2 / 15 * 15);
            // Still grey while the viewer is up; the colour comes back only on close.
            EXPECT_EQ(caller.strip.BackColor(), titleStripGrey);
            click(viewer, closeName(c.viewer));
            // Closing unloads the viewer rather than hiding it.
            EXPECT_TRUE(viewer.isUnloaded()) << "destroyed when closed";
        });
        openViewer(c.viewer);
        // Keys with a caller restore its strip's colour; the frmMain strip of the rows with no
        // caller stays grey.
        EXPECT_EQ(caller.strip.BackColor(), window.isEmpty() ? titleStripGrey : titleStripColour);
        EXPECT_EQ(caller.other.BackColor(), titleStripGrey);
        // The viewer clears the key it used.
        EXPECT_EQ(prog().ui.HelpKey, QString());
        unloadForm<HelpCaller>();
        // Lets the unloaded caller's deferred deletion run before the next pass loads another.
        processEvents();
    }
}

TEST_F(ShellTest, AHelpKeyTheViewerDoesNotKnowShowsNothingAndRestoresNothing) {
    struct Unknown {
        const char* key;
        Viewer viewer;
    };
    // Each viewer knows only its own keys, compared with letter case.
    const Unknown cases[] = {{"", Viewer::Small},
                             {"", Viewer::Large},
                             {"MAIN", Viewer::Small},
                             {"CONCENTRATION", Viewer::Large},
                             {"Concentration", Viewer::Small},
                             {"chemprop", Viewer::Large}};
    for (const Unknown& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " in " + viewerName(c.viewer).toStdString());
        HelpCaller& caller = form<HelpCaller>();
        // Named as the CONCENTRATION key's caller with its Label1 strip, so any restore would show
        // as colour on it.
        caller.setObjectName(QStringLiteral("frmConc"));
        caller.strip.setObjectName(QStringLiteral("Label1"));
        caller.strip.setBackColor(titleStripGrey);
        prog().ui.HelpKey = QString::fromLatin1(c.key);
        // Captured by reference: the loop variable outlives the viewer, which closes within
        // openViewer.
        seam.actOnModal(viewerName(c.viewer), [&c](Form& viewer) {
            const auto& help = static_cast<HelpViewer&>(viewer);
            EXPECT_EQ(help.Label1.Caption(), QString());
            EXPECT_TRUE(help.RichTextBox1.toPlainText().isEmpty());
            click(viewer, closeName(c.viewer));
        });
        openViewer(c.viewer);
        // Nothing restored: the strip keeps the grey it was given.
        EXPECT_EQ(caller.strip.BackColor(), titleStripGrey);
        // Even an empty or unknown key is cleared.
        EXPECT_EQ(prog().ui.HelpKey, QString());
        unloadForm<HelpCaller>();
        processEvents();
    }
}

// A program folder whose help pages are broken: a folder in the place of one, another gone,
// a third too large. Each viewer opens with a box that names the file and the reason, shows
// the same text and closes as usual.
TEST_F(ShellTest, AHelpPageThatIsMissingOrNoPageIsSaidInABoxAndTheViewerStillCloses) {
    // The temporary folder and everything in it are removed when the test ends.
    QTemporaryDir program;
    const QString help = program.filePath(QStringLiteral("HelpFile"));
    // mkpath makes SimID.rtf a directory, so that page exists under its name but is no file.
    ASSERT_TRUE(QDir().mkpath(help + QStringLiteral("/SimID.rtf")));
    // One byte over the viewer's page limit, all spaces; its size alone is what the case checks.
    QFile large(help + QStringLiteral("/General.rtf"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_EQ(large.write(QByteArray(RichTextBox::MaxPageBytes + 1, ' ')),
              RichTextBox::MaxPageBytes + 1);
    large.close();
    // Until the test ends the program reads HelpFile from the temporary folder; Conc.rtf is never
    // written, so that page is missing.
    const ProgramFolderForTesting broken(program.path());
    // The prompts give the folder with native separators, while the file name after it keeps a
    // forward slash.
    const QString native = QDir::toNativeSeparators(help);

    struct Broken {
        const char* key;
        Viewer viewer;
        const char* title;
        QString prompt;
    };
    // The missing file is named relative to the program folder with backslashes, the other two
    // with the full path.
    const Broken cases[] = {
        {"SIMID", Viewer::Small, "Help  -  Simulation ID",
         "The page " + native + "/SimID.rtf could not be shown: it is a folder, not a file."},
        {"CONCENTRATION", Viewer::Small, "Help - Concentrations",
         QStringLiteral("The program's file \\HelpFile\\Conc.rtf is missing.")},
        {"MAIN", Viewer::Large, "Help  -  General Program Information",
         "The page " + native + "/General.rtf could not be shown: it is larger than 4 MB."},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.key);
        prog().ui.HelpKey = QString::fromLatin1(c.key);
        // Counted before each case, so exactly one new box per case is required.
        const qsizetype before = seam.msgBoxes().size();
        // The box is answered with OK, which MsgAnswer later shows as "1".
        seam.answerMsgBox(mbOK);
        seam.actOnModal(viewerName(c.viewer), [&c](Form& viewer) {
            const auto& shown = static_cast<HelpViewer&>(viewer);
            EXPECT_EQ(shown.Label1.Caption(), QString::fromLatin1(c.title));
            // The viewer shows the same text the box said.
            EXPECT_EQ(shown.RichTextBox1.toPlainText(), c.prompt);
            click(viewer, closeName(c.viewer));
        });
        openViewer(c.viewer);
        ASSERT_EQ(seam.msgBoxes().size(), before + 1);
        const MsgBoxCall& box = seam.msgBoxes().last();
        EXPECT_EQ(box.prompt, c.prompt);
        EXPECT_EQ(box.style, mbExclamation);
        EXPECT_EQ(box.title, QString::fromLatin1(c.title));
        EXPECT_EQ(box.pointer, MousePointer::Default);
        EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("1"));
        EXPECT_EQ(prog().ui.HelpKey, QString());
    }
}

TEST_F(ShellTest, HelpViewersAreFixedDialogsWithCloseAsTheirDefaultButton) {
    // Set before either form loads; only sizes and buttons are checked here.
    prog().ui.HelpKey = QStringLiteral("SIMID");
    // form alone loads the viewer without ShowModal, so no seam action is needed.
    frmHelpSmall& small = form<frmHelpSmall>();
    EXPECT_EQ(small.Width(), 6360);
    EXPECT_EQ(small.Height(), 4875);
    EXPECT_TRUE(small.Command1.Default());
    EXPECT_EQ(small.Command1.fontSpec().size, 9.75);
    // The box is 1020 twips shorter than its form: 4875 - 3855 = 1020, and the large form gives
    // the same, 6075 - 5055 = 1020.
    EXPECT_EQ(small.RichTextBox1.Height(), 3855);
    frmHelpLarge& large = form<frmHelpLarge>();
    EXPECT_EQ(large.Width(), 8895);
    EXPECT_EQ(large.Height(), 6075);
    EXPECT_TRUE(large.cmdClose.Default());
    EXPECT_EQ(large.RichTextBox1.Height(), 5055);
}
