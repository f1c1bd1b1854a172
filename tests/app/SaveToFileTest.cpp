/*
 * Tests Save To File on the main window. After Compute on the known simulation, cmdFile asks for a
 * file name through the seam and writes a CSV file that is compared byte by byte with the golden
 * file. SimFileNo sets the proposed name SimN.csv and advances only when a save completes; then
 * the focus moves to cmdAbout. RecordingSeam keeps every save request and can hand it to the real
 * QFileDialog. The tests cover cancelling, characters the code page cannot hold, a name the real
 * dialog refuses, write failures and the largest count.
 */
#include "FileBytes.h"
#include "GuiActions.h"
#include "KnownSimulation.h"
#include "MousePointer.h"
#include "ProgramFiles.h"
#include "ProgramState.h"
#include "ScriptedSeam.h"
#include "ShellFixture.h"
#include "SimulationState.h"
#include "WindowRegistry.h"
#include "WriteFailures.h"
#include "frmMain.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace qb;
using namespace qb::testing;

namespace {

// The scripted seam, keeping what each save dialog was asked.
class RecordingSeam : public ScriptedSeam {
public:
    // Records the request before answering, so tests can check the title, folder and proposed name
    // even for a cancelled save.
    SaveFileAnswer saveFile(const SaveFileRequest& request) override {
        requests.append(request);
        return onScreen ? screenSeam().saveFile(request) : ScriptedSeam::saveFile(request);
    }
    QList<SaveFileRequest> requests;
    bool onScreen = false; // the save dialog is the real one, the boxes still scripted
};

// Runs the action once the real save dialog is up and active.
void whenFileDialogUp(std::function<void(QFileDialog&)> action) {
    // The dialog runs inside the click's modal loop, so nothing after the click runs until it
    // closes. A 10 ms timer polls from within that loop instead and deletes itself once the dialog
    // is found.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action = std::move(action)] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        // If the dialog cannot be activated, it is rejected so the click returns and the test
        // fails instead of waiting.
        if (!activate(*dialog)) {
            ADD_FAILURE() << "the save dialog does not become active";
            dialog->reject();
            return;
        }
        action(*dialog);
    });
    poll->start(10);
}

// Every file and folder under the folder, by its path inside it.
QStringList everythingIn(const QString& folder) {
    QStringList found;
    // Hidden and system entries and subfolders are included, so a dot-file or a leftover temporary
    // file also shows. The result is sorted for comparison.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found.append(QDir(folder).relativeFilePath(it.next()));
    }
    found.sort();
    return found;
}

// The main window after start-up and Compute on the known simulation, the focus on Save To
// File as the print dialog leaves it.
class SaveToFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resets both states to their defaults, then shows the main window, loads the known
        // simulation and computes it. That gives the values the golden file holds, with SimFileNo
        // at 1.
        prog() = ProgramState{};
        sim() = SimulationState{};
        ASSERT_TRUE(folder.isValid());
        main = &qb::form<frmMain>();
        main->Show();
        known = std::make_unique<KnownSimulation>();
        main->cmdRunSm.setEnabled(true);
        click(*main, QStringLiteral("cmdRunSm"));
        main->cmdFile.SetFocus();
    }
    void TearDown() override {
        // Drops the known simulation before all windows are unloaded.
        known.reset();
        WindowRegistry::unloadAll();
        processEvents();
    }

    QString inFolder(const QString& name) const { return folder.filePath(name); }
    void saveAs(const QString& path) {
        // The answer is queued before the click, because the save dialog is asked for inside it.
        seam.answerSaveFile({true, path});
        click(*main, QStringLiteral("cmdFile"));
    }
    void cancelSave() {
        seam.answerSaveFile({false, QString()});
        click(*main, QStringLiteral("cmdFile"));
    }

    RecordingSeam seam;
    QTemporaryDir folder;
    frmMain* main = nullptr;
    std::unique_ptr<KnownSimulation> known;
};

TEST_F(SaveToFileTest, ACompletedSaveWritesTheWholeSimulationThenAdvancesAndMovesToAbout) {
    const QString path = inFolder(QStringLiteral("Sim1.csv"));
    saveAs(path);

    ASSERT_EQ(seam.requests.size(), 1);
    const SaveFileRequest& asked = seam.requests[0];
    EXPECT_EQ(asked.title, QStringLiteral("Save Simulation Data"));
    // Each opening starts in the program folder and proposes Sim1.csv while SimFileNo is 1;
    // completing the save moves it to 2.
    EXPECT_EQ(asked.folder, programFolder());
    EXPECT_EQ(asked.fileName, QStringLiteral("Sim1.csv"));
    EXPECT_EQ(asked.filter, QStringLiteral("CSV (*.csv)"));
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("csv"));
    EXPECT_TRUE(asked.confirmOverwrite);

    EXPECT_EQ(fileBytes(path).toStdString(), goldenFileBytes().toStdString());
    EXPECT_EQ(prog().ui.SimFileNo, 2);
    EXPECT_EQ(focusName(*main), QStringLiteral("cmdAbout"));
    EXPECT_EQ(mousePointer(), MousePointer::Default);
    EXPECT_TRUE(seam.msgBoxes().isEmpty());
}

// Trace: first proposes Sim1 and second Sim2; the cancel proposes Sim3 and leaves the count at 3.
// third proposes Sim3 again, and the last cancel proposes Sim4. Files bear the chosen names, not
// the proposed ones.
TEST_F(SaveToFileTest, CancelIsSilentAndOnlyCompletedSavesAdvanceTheProposedName) {
    saveAs(inFolder(QStringLiteral("first.csv")));
    saveAs(inFolder(QStringLiteral("second.csv")));
    main->cmdFile.SetFocus();
    cancelSave();
    // A cancel leaves the focus on Save To File instead of moving it to About.
    EXPECT_EQ(focusName(*main), QStringLiteral("cmdFile"));
    EXPECT_EQ(prog().ui.SimFileNo, 3);
    saveAs(inFolder(QStringLiteral("third.csv")));
    cancelSave();

    QStringList proposed;
    for (const SaveFileRequest& request : seam.requests) {
        proposed.append(request.fileName);
        EXPECT_EQ(request.folder, programFolder()) << "every opening starts in the program folder";
    }
    EXPECT_EQ(proposed, (QStringList{"Sim1.csv", "Sim2.csv", "Sim3.csv", "Sim3.csv", "Sim4.csv"}));
    EXPECT_EQ(prog().ui.SimFileNo, 4);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{"first.csv", "second.csv", "third.csv"}));
    EXPECT_TRUE(seam.msgBoxes().isEmpty());
}

// Hebrew and an emoji in the identifier: the file is still written, in its code page, with
// "?" for each character it cannot hold and every other byte as the golden file has it; one box
// then names the cell, and the save completes as usual.
TEST_F(SaveToFileTest, CharactersTheCodePageCannotHoldAreWrittenAsQuestionMarksAndNamed) {
    sim().identity.SimulationID =
        QStringLiteral("Lake study 7 \u05d0\u05d2\u05dd ") + QString::fromUcs4(U"\U0001F30A", 1);
    const QString path = inFolder(QStringLiteral("Sim1.csv"));
    seam.answerSaveFile({true, path});
    seam.answerMsgBox(mbOK);
    click(*main, QStringLiteral("cmdFile"));

    QByteArray expected = goldenFileBytes();
    const QByteArray goldenLine = "\r\nSimulation ID:,Lake study 7\r\n";
    ASSERT_TRUE(expected.contains(goldenLine));
    // Only the identifier's line differs from the golden file; every other byte must match.
    expected.replace(goldenLine, "\r\nSimulation ID:,Lake study 7 ??? ?\r\n");
    EXPECT_EQ(fileBytes(path).toStdString(), expected.toStdString());

    ASSERT_EQ(seam.msgBoxes().size(), 1);
    const MsgBoxCall& box = seam.msgBoxes()[0];
    EXPECT_EQ(box.prompt, QStringLiteral("Simulation ID: characters that the file's code page "
                                         "cannot hold were written as \"?\""));
    EXPECT_EQ(box.style, 48);
    EXPECT_EQ(box.title, QStringLiteral("Save Simulation Data"));
    EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("1"));
    // The box does not stop the save: the count advances and the focus moves on as usual.
    EXPECT_EQ(prog().ui.SimFileNo, 2);
    EXPECT_EQ(focusName(*main), QStringLiteral("cmdAbout"));
}

// Qt's dialog reads a quotation mark in its name field as the edge of one of several names and
// would save this one as "b.csv" in the folder it shows. Typed as a user types it and Entered,
// the name is refused with a box that names the character, the dialog stays up, and after
// Cancel nothing has been written, neither where the dialog opened nor where the name points.
TEST_F(SaveToFileTest, TheRealDialogRefusesANameWithAQuotationMarkAndNothingIsWritten) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // A fresh HOME holding Documents, so "~/Documents" in the typed name points inside the
    // temporary folder.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // The save dialog opens in the test's folder, as the check on the request shows.
    const ProgramFolderForTesting programFolder(folder.path());
    const QString typed = QStringLiteral("~/Documents/a\"b.csv");

    seam.onScreen = true;
    seam.answerMsgBox(mbOK);
    bool stayedUp = false;
    whenFileDialogUp([&](QFileDialog& dialog) {
        // Ctrl+A selects the proposed name, so the typed text replaces it.
        keyOnFocus(Qt::Key_A, Qt::ControlModifier);
        typeOnFocus(typed);
        keyOnFocus(Qt::Key_Return);
        processEvents();
        // Visibility is read after the Return key has been handled, before Escape closes the
        // dialog.
        stayedUp = dialog.isVisible();
        if (stayedUp) {
            keyOnFocus(Qt::Key_Escape);
        }
    });
    click(*main, QStringLiteral("cmdFile"));
    // HOME is restored right after the click, before any assertion that could return early.
    qputenv("HOME", realHome);

    ASSERT_EQ(seam.requests.size(), 1);
    EXPECT_EQ(seam.requests[0].folder, folder.path());
    EXPECT_TRUE(stayedUp) << "the dialog closed on the refused name";
    EXPECT_EQ(everythingIn(folder.path()), QStringList());
    EXPECT_EQ(everythingIn(home.filePath(QStringLiteral("Documents"))), QStringList());
    // Nothing was saved, so the count stays at 1 and the focus on cmdFile.
    EXPECT_EQ(prog().ui.SimFileNo, 1);
    EXPECT_EQ(focusName(*main), QStringLiteral("cmdFile"));
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    const MsgBoxCall& box = seam.msgBoxes()[0];
    EXPECT_EQ(box.prompt, typed + QStringLiteral("\r\nA file name cannot contain the character "
                                                 "\".\r\nChoose another name."));
    EXPECT_EQ(box.style, mbExclamation);
    EXPECT_EQ(box.title, QStringLiteral("Save Simulation Data"));
}

enum class WriteFailure { ImmutableFolder, FullDisk };

class SaveToFileFailure : public SaveToFileTest,
                          public ::testing::WithParamInterface<WriteFailure> {};

TEST_P(SaveToFileFailure, SaysSoAndLeavesTheCounterTheFocusAndTheEarlierFile) {
    const QString path = inFolder(QStringLiteral("Sim1.csv"));
    // An existing file that the failed save must leave byte for byte as it is.
    const QByteArray earlier = "an earlier simulation\r\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    // Only the chosen failure is applied. Both are reset right after the click, so the retry below
    // writes normally.
    std::optional<ImmutableFolder> locked;
    std::optional<FileSizeLimit> full;
    if (GetParam() == WriteFailure::ImmutableFolder) {
        locked.emplace(folder.path());
        if (!locked->ok()) {
            GTEST_SKIP() << "this file system or process cannot make a folder immutable";
        }
    } else {
        // A file size limit of 64 makes the write fail partway, as on a full disk.
        full.emplace(64);
    }
    seam.answerSaveFile({true, path});
    seam.answerMsgBox(mbOK);
    click(*main, QStringLiteral("cmdFile"));
    locked.reset();
    full.reset();

    ASSERT_EQ(seam.msgBoxes().size(), 1);
    const MsgBoxCall& box = seam.msgBoxes()[0];
    EXPECT_EQ(box.style, 48);
    EXPECT_EQ(box.title, QStringLiteral("Save Simulation Data"));
    EXPECT_TRUE(box.prompt.contains(path)) << box.prompt.toStdString();
    EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("1"));
    EXPECT_EQ(prog().ui.SimFileNo, 1);
    EXPECT_EQ(focusName(*main), QStringLiteral("cmdFile"));
    EXPECT_EQ(mousePointer(), MousePointer::Default);
    EXPECT_EQ(fileBytes(path), earlier);
    // Sim1.csv is the only file, so no temporary or partial file is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"Sim1.csv"});

    // The next save works as usual and still proposes the first number.
    saveAs(path);
    EXPECT_EQ(seam.requests.last().fileName, QStringLiteral("Sim1.csv"));
    EXPECT_EQ(fileBytes(path).toStdString(), goldenFileBytes().toStdString());
    EXPECT_EQ(prog().ui.SimFileNo, 2);
    EXPECT_EQ(focusName(*main), QStringLiteral("cmdAbout"));
}

// Gives each kind a readable test name.
INSTANTIATE_TEST_SUITE_P(Kinds, SaveToFileFailure,
                         ::testing::Values(WriteFailure::ImmutableFolder, WriteFailure::FullDisk),
                         [](const ::testing::TestParamInfo<WriteFailure>& kind) {
                             return std::string(kind.param == WriteFailure::ImmutableFolder
                                                    ? "ImmutableFolder"
                                                    : "FullDisk");
                         });

TEST_F(SaveToFileTest, AtTheLargestCountTheFileIsWrittenAndTheCountAndFocusStay) {
    // 32767 is the largest signed 16-bit value. The file is still written, but the count does not
    // advance and the focus stays on cmdFile.
    prog().ui.SimFileNo = 32767;
    const QString path = inFolder(QStringLiteral("Sim32767.csv"));
    saveAs(path);
    EXPECT_EQ(seam.requests.last().fileName, QStringLiteral("Sim32767.csv"));
    EXPECT_EQ(fileBytes(path).toStdString(), goldenFileBytes().toStdString());
    EXPECT_EQ(prog().ui.SimFileNo, 32767);
    EXPECT_EQ(focusName(*main), QStringLiteral("cmdFile"));
}

} // namespace
