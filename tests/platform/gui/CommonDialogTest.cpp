/*
 * Checks CommonDialog::ShowSave through a scripted ModalSeam that answers each save dialog from a
 * queue and records every request and message box. The tests cover how the settings reach the
 * request and how the chosen name becomes a full path in the initial folder. They also cover
 * cancelling with and without CancelError, and asking again when a chosen name's folder is missing
 * or its length is refused. The last test covers dialogFilterText.
 */
#include "CommonDialog.h"

#include "ModalSeam.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

// One message box as it was shown: its prompt, style and title.
struct Box {
    QString prompt;
    int style;
    QString title;
};

// Answers the save dialogs in turn, records what each was asked and every message box.
class SaveScript : public qb::ModalSeam {
public:
    // Installing returns the seam that was in place before, which the destructor puts back.
    SaveScript() : m_previous(qb::installModalSeam(this)) {}
    ~SaveScript() override { qb::installModalSeam(m_previous); }

    // Answers are used in the order they were queued; the default-made answer from cancel stands
    // for Cancel.
    void choose(const QString& path) { m_answers.push_back({true, path}); }
    void cancel() { m_answers.push_back({}); }

    void showModal(qb::Form& /*form*/) override { ADD_FAILURE() << "unexpected modal window"; }
    int msgBox(const QString& prompt, int style, const QString& title) override {
        boxes.push_back({prompt, style, title});
        // Every box is answered with OK.
        return qb::mbOK;
    }
    qb::SaveFileAnswer saveFile(const qb::SaveFileRequest& request) override {
        requests.push_back(request);
        // A dialog beyond the queued answers fails the test and is then treated as a Cancel.
        if (m_answers.empty()) {
            ADD_FAILURE() << "unexpected save dialog";
            return {};
        }
        const qb::SaveFileAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

    std::vector<qb::SaveFileRequest> requests;
    std::vector<Box> boxes;

private:
    qb::ModalSeam* m_previous;
    std::deque<qb::SaveFileAnswer> m_answers;
};

// Set up as the simulation file's save command does.
class SaveDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        dialog.setDefaultExt(QStringLiteral("csv"));
        dialog.setDialogTitle(QStringLiteral("Save Simulation Data"));
        dialog.setFilter(QStringLiteral("CSV (*.csv)|*.csv"));
        dialog.setFilterIndex(2);
        dialog.setFlags(2054);
        dialog.setInitDir(folder.path());
        dialog.setFileName(QStringLiteral("Sim4.csv"));
        // With CancelError set, Cancel comes back as a failed status.
        dialog.setCancelError(true);
    }

    QTemporaryDir folder;
    // script is declared before dialog, so its seam is installed before the dialog exists and
    // removed only after the dialog is gone.
    SaveScript script;
    qb::CommonDialog dialog;
};

TEST_F(SaveDialog, passesItsSettingsAndReturnsTheChosenFullPath) {
    const QString chosen = folder.filePath(QStringLiteral("River run.csv"));
    script.choose(chosen);
    ASSERT_TRUE(dialog.ShowSave().ok());
    EXPECT_EQ(dialog.FileName(), chosen);

    ASSERT_EQ(script.requests.size(), 1u);
    const qb::SaveFileRequest& asked = script.requests.front();
    EXPECT_EQ(asked.title, QStringLiteral("Save Simulation Data"));
    EXPECT_EQ(asked.folder, folder.path());
    EXPECT_EQ(asked.fileName, QStringLiteral("Sim4.csv"));
    // Only the description reaches the dialog, in the form dialogFilterText gives.
    EXPECT_EQ(asked.filter, QStringLiteral("CSV (*.csv)"));
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("csv"));
    EXPECT_TRUE(asked.confirmOverwrite);
    EXPECT_TRUE(script.boxes.empty());
}

// A chosen name and the file name it must become; inInitialFolder decides whether the script
// answers with the folder put in front or with the bare name.
struct NameCase {
    const char* name;
    const char* answered;
    bool inInitialFolder; // answered with its folder
    const char* expected; // in the initial folder
};

// Sim7 gets the default csv extension, Sim7.txt keeps its own, and a bare Lake.csv is placed in
// the initial folder.
const NameCase nameCases[] = {
    {"extensionAdded", "Sim7", true, "Sim7.csv"},
    {"otherExtensionKept", "Sim7.txt", true, "Sim7.txt"},
    {"bareNameCountsFromTheInitialFolder", "Lake.csv", false, "Lake.csv"},
};

// Names each instance after its case, so a failure reports a name such as extensionAdded.
std::string nameCaseName(const ::testing::TestParamInfo<NameCase>& info) {
    return info.param.name;
}

// Reuses SaveDialog's setup and adds the NameCase parameter.
class ChosenName : public SaveDialog, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ChosenName, becomesAFullPath) {
    const NameCase& c = GetParam();
    const QString answered = QString::fromLatin1(c.answered);
    script.choose(c.inInitialFolder ? folder.filePath(answered) : answered);
    ASSERT_TRUE(dialog.ShowSave().ok());
    EXPECT_EQ(dialog.FileName(), folder.filePath(QString::fromLatin1(c.expected)));
}

INSTANTIATE_TEST_SUITE_P(Names, ChosenName, ::testing::ValuesIn(nameCases), nameCaseName);

TEST_F(SaveDialog, cancelIsAFailureAndLeavesTheNameAsProposed) {
    script.cancel();
    const qb::Status status = dialog.ShowSave();
    // The failed status carries an error text, and the proposed name stays in place.
    EXPECT_FALSE(status.ok());
    EXPECT_FALSE(status.errorText().isEmpty());
    EXPECT_EQ(dialog.FileName(), QStringLiteral("Sim4.csv"));
}

TEST_F(SaveDialog, cancelWithoutCancelErrorGivesAnEmptyName) {
    dialog.setCancelError(false);
    script.cancel();
    // Without CancelError the same cancel is a success with an empty file name.
    EXPECT_TRUE(dialog.ShowSave().ok());
    EXPECT_TRUE(dialog.FileName().isEmpty());
}

// The dialog refuses a name in a missing folder or one the system cannot take for its length
// (the file's own name, a folder's name or the whole path), says which, and comes up again
// with the refused name, to correct.
TEST_F(SaveDialog, aRefusedNameIsSaidWhyAndTheDialogAsksAgain) {
    const QString missing = folder.filePath(QStringLiteral("no such folder"));
    // 300 letters, used once as the file's name and once as a folder's name, each longer than one
    // name may be.
    const QString longName(300, QLatin1Char('n'));
    QString longPath = folder.path();
    // Adds 200-letter folder names until the path passes 5000 characters, so every single name
    // fits and only the whole path is too long.
    while (longPath.size() <= 5000) {
        longPath += QLatin1Char('/') + QString(200, QLatin1Char('d'));
    }
    const QString tooLong =
        QStringLiteral("The name is too long for the system.\r\nChoose a shorter name or a "
                       "folder with a shorter path.");
    struct Case {
        QString path;
        QString prompt;
    };
    const Case cases[] = {
        {missing + QStringLiteral("/Sim4.csv"),
         QStringLiteral("Sim4.csv\r\nThe folder ") + missing +
             QStringLiteral(" does not exist.\r\nChoose an existing folder.")},
        {folder.filePath(longName + QStringLiteral(".csv")), tooLong},
        {folder.filePath(longName + QStringLiteral("/Sim4.csv")), tooLong},
        {longPath + QStringLiteral("/Sim4.csv"), tooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.left(100).toStdString());
        script.boxes.clear();
        script.requests.clear();
        // The refused path is answered first, then a good one for the dialog the refusal brings up
        // again.
        script.choose(c.path);
        const QString chosen = folder.filePath(QStringLiteral("Sim4.csv"));
        script.choose(chosen);
        ASSERT_TRUE(dialog.ShowSave().ok());
        EXPECT_EQ(dialog.FileName(), chosen);
        // Exactly one box per refusal, titled with the dialog's own title.
        ASSERT_EQ(script.boxes.size(), 1u);
        EXPECT_EQ(script.boxes[0].prompt, c.prompt);
        EXPECT_EQ(script.boxes[0].style, qb::mbExclamation);
        EXPECT_EQ(script.boxes[0].title, QStringLiteral("Save Simulation Data"));
        ASSERT_EQ(script.requests.size(), 2u);
        // The second dialog proposes the refused file name, for the user to correct.
        EXPECT_EQ(script.requests.back().fileName, QFileInfo(c.path).fileName());
    }
    // The refusal never creates the missing folder.
    EXPECT_FALSE(QDir(missing).exists());
}

TEST_F(SaveDialog, aMissingFolderThenCancelEndsInCancel) {
    script.choose(folder.filePath(QStringLiteral("gone/Sim4.csv")));
    script.cancel();
    // Cancel on the second dialog ends ShowSave as a cancel, after one box about the missing
    // folder.
    EXPECT_FALSE(dialog.ShowSave().ok());
    EXPECT_EQ(script.boxes.size(), 1u);
}

TEST_F(SaveDialog, withoutThePathFlagAMissingFolderIsTheCallersToFind) {
    // With only the overwrite prompt flag set, ShowSave returns a path in a missing folder without
    // checking it.
    dialog.setFlags(qb::fileOverwritePrompt);
    const QString missing = folder.filePath(QStringLiteral("gone/Sim4.csv"));
    script.choose(missing);
    ASSERT_TRUE(dialog.ShowSave().ok());
    EXPECT_EQ(dialog.FileName(), missing);
    EXPECT_TRUE(script.boxes.empty());
}

// Each description and pattern pair becomes one entry, and the entries are joined by ";;". A bare
// description gets its patterns in parentheses, with ";" turned into spaces, while a description
// that already shows its patterns is kept as written.
TEST(DialogFilterText, turnsPairsIntoEntries) {
    EXPECT_EQ(qb::dialogFilterText(QStringLiteral("CSV (*.csv)|*.csv")),
              QStringLiteral("CSV (*.csv)"));
    EXPECT_EQ(qb::dialogFilterText(QStringLiteral("Text|*.txt;*.log|All files (*.*)|*.*")),
              QStringLiteral("Text (*.txt *.log);;All files (*.*)"));
}

} // namespace
