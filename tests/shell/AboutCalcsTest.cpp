/*
 * Tests the calculations window's Print against four targets: a recording target that keeps each
 * printed item, a PDF target used when no printer is set up, a recorded document made to fail, and
 * a program folder without the page file. RecordedPrinter swaps a RecordingPrintTarget into the
 * Printer singleton for a test's scope and puts a fresh one back when it is destroyed, so no later
 * test sees this test's items. Each message box is answered through the seam before the step that
 * raises it.
 */
#include "MousePointer.h"
#include "PagePrintTarget.h"
#include "Printer.h"
#include "RecordingPrintTarget.h"
#include "ShellFixture.h"
#include "frmCalcs.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCursor>

using namespace qb;
using namespace qb::testing;

namespace {

// The program's printer records instead of printing while a test runs.
class RecordedPrinter {
public:
    // The plain pointer is taken before ownership moves into the Printer, so the test can still
    // read the recorder the Printer now holds.
    RecordedPrinter() {
        auto target = std::make_unique<RecordingPrintTarget>();
        m_recorder = target.get();
        Printer::instance().setTarget(std::move(target));
    }
    ~RecordedPrinter() { Printer::instance().setTarget(std::make_unique<RecordingPrintTarget>()); }
    RecordingPrintTarget& recorder() { return *m_recorder; }

private:
    RecordingPrintTarget* m_recorder = nullptr;
};

} // namespace

TEST_F(ShellTest, CalcsPrintsTheWholePageOrOnlyTheSelectionOneDocumentEach) {
    RecordedPrinter printer;
    frmCalcs& calcs = form<frmCalcs>();
    calcs.Show();
    const QString whole = calcs.RichTextBox1.toPlainText();
    ASSERT_FALSE(whole.isEmpty());

    // The first print has no selection and prints the whole text; the second selects from position
    // 0 to the end of the first block, so only the first line goes out.
    click(calcs, QStringLiteral("cmdPrint"));
    QTextCursor cursor = calcs.RichTextBox1.textCursor();
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    calcs.RichTextBox1.setTextCursor(cursor);
    click(calcs, QStringLiteral("cmdPrint"));

    const auto& items = printer.recorder().items();
    // Two documents, each one content item followed by DocumentEnd: first the whole text, then the
    // selected first line, which is the page's title.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items.at(0).kind, RecordedPrint::Kind::RichText);
    EXPECT_EQ(items.at(0).text, whole);
    EXPECT_EQ(items.at(1).kind, RecordedPrint::Kind::DocumentEnd);
    EXPECT_EQ(items.at(2).text, QStringLiteral("Quellbed Model Calculations"));
    EXPECT_EQ(items.at(3).kind, RecordedPrint::Kind::DocumentEnd);
    EXPECT_EQ(mousePointer(), MousePointer::Default);
    EXPECT_TRUE(seam.msgBoxes().isEmpty()) << "a printer took it: nothing to tell";
}

// Without a printer the page goes to a PDF file, and the window says where.
TEST_F(ShellTest, CalcsPrintedWithoutAPrinterTellsWhereThePdfIs) {
    QTemporaryDir folder;
    auto pdf = std::make_unique<PagePrintTarget>(PagePrintTarget::Destination::Pdf, folder.path());
    // The raw pointer is kept to ask for the written file after ownership passes to the Printer,
    // and it is read before the target is replaced below.
    PagePrintTarget* target = pdf.get();
    Printer::instance().setTarget(std::move(pdf));
    frmCalcs& calcs = form<frmCalcs>();
    calcs.Show();
    seam.answerMsgBox(mbOK);
    click(calcs, QStringLiteral("cmdPrint"));
    const QString file = target->documentFile();
    // Puts a recording target back so the PDF target is not left in the singleton for later tests.
    Printer::instance().setTarget(std::make_unique<RecordingPrintTarget>());

    EXPECT_TRUE(QFileInfo(file).isAbsolute());
    EXPECT_GT(QFileInfo(file).size(), 0);
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    EXPECT_EQ(seam.msgBoxes()[0].style, mbInformation);
    EXPECT_EQ(seam.msgBoxes()[0].title, QStringLiteral("Quellbed Model Calculations"));
    EXPECT_EQ(seam.msgBoxes()[0].prompt,
              QStringLiteral("No printer is set up. The printout was saved as\r\n") + file);
    // The OK given to the box is kept in MsgAnswer as "1".
    EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("1"));
}

TEST_F(ShellTest, CalcsReportsAPrintThatFailed) {
    RecordedPrinter printer;
    // The failure text becomes the box's prompt, and no document counts as ended.
    printer.recorder().failNextDocument(QStringLiteral("No printer."));
    frmCalcs& calcs = form<frmCalcs>();
    calcs.Show();
    seam.answerMsgBox(mbOK);
    click(calcs, QStringLiteral("cmdPrint"));
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    EXPECT_EQ(seam.msgBoxes().at(0).prompt, QStringLiteral("No printer."));
    EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("1"));
    EXPECT_EQ(printer.recorder().endedDocuments(), 0);
}

// Without its page the window says so when it opens, and its Print then prints nothing and
// says that too.
TEST_F(ShellTest, CalcsWithoutItsPageSaysSoAndPrintsNothing) {
    RecordedPrinter printer;
    QTemporaryDir empty;
    // Points the program folder at an empty directory for this scope, so the page file is missing
    // when the window loads.
    const ProgramFolderForTesting noPages(empty.path());
    // Answered before Show, because the missing-file box comes up while the window loads.
    seam.answerMsgBox(mbOK);
    frmCalcs& calcs = form<frmCalcs>();
    calcs.Show();
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    const QString missing = QStringLiteral("The program's file /HelpFile/Calcs.rtf is missing.");
    EXPECT_EQ(seam.msgBoxes()[0].prompt, missing);
    EXPECT_EQ(seam.msgBoxes()[0].style, mbExclamation);
    EXPECT_EQ(seam.msgBoxes()[0].title, QStringLiteral("Quellbed Model Calculations"));
    // The same text also takes the page's place in the rich text box.
    EXPECT_EQ(calcs.RichTextBox1.toPlainText(), missing);

    seam.answerMsgBox(mbOK);
    click(calcs, QStringLiteral("cmdPrint"));
    ASSERT_EQ(seam.msgBoxes().size(), 2);
    EXPECT_EQ(seam.msgBoxes()[1].prompt,
              QStringLiteral("The calculations page could not be shown, so nothing was printed."));
    EXPECT_EQ(seam.msgBoxes()[1].style, mbExclamation);
    EXPECT_EQ(seam.msgBoxes()[1].title, QStringLiteral("Quellbed Model Calculations"));
    EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("1"));
    EXPECT_TRUE(printer.recorder().items().empty());
    EXPECT_EQ(mousePointer(), MousePointer::Default);
}
