#include "Label.h"
#include "PagePrintTarget.h"
#include "Printer.h"
#include "RecordingPrintTarget.h"
#include "ShellFixture.h"
#include "frmAbout.h"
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

QStringList aboutTexts(Form& about) {
    QStringList texts;
    for (const char* name : {"Label1", "Label3", "Label7", "Label4", "Label5"}) {
        texts.append(control<Label>(about, QString::fromLatin1(name))->Caption());
    }
    return texts;
}

} // namespace

TEST_F(ShellTest, AboutShowsTheSameContentEachTimeAndOpensTheNewFeatures) {
    frmMain& main = mainWindow();
    prog().info.OwnerLine = QStringLiteral("Copyright \u00A9 2026 Tarnwick");
    prog().info.VersionText = QStringLiteral("Version 2.00");
    QList<QStringList> shown;
    for (int opening = 0; opening < 2; ++opening) {
        seam.actOnModal(QStringLiteral("frmAbout"), [this, &shown](Form& about) {
            shown.append(aboutTexts(about));
            EXPECT_TRUE(control<Image>(about, QStringLiteral("Image1"))->hasPicture());
            EXPECT_EQ(mousePointer(), MousePointer::Default);
            seam.actOnModal(QStringLiteral("frmHelpLarge"), [](Form& viewer) {
                EXPECT_EQ(control<Label>(viewer, QStringLiteral("Label1"))->Caption(),
                          QStringLiteral("New Features"));
                EXPECT_EQ(prog().ui.HelpKey, QStringLiteral("NEWFEAT"));
                EXPECT_EQ(mousePointer(), MousePointer::Default);
                click(viewer, QStringLiteral("cmdClose"));
            });
            click(about, QStringLiteral("cmdNewFeat"));
            EXPECT_EQ(prog().ui.HelpKey, QString());
            EXPECT_TRUE(about.isVisible()) << "the about window stays open beneath";
            click(about, QStringLiteral("Command1"));
        });
        click(main, QStringLiteral("cmdAbout"));
        EXPECT_FALSE(formExists<frmAbout>()) << "destroyed when closed";
        EXPECT_EQ(mousePointer(), MousePointer::Default);
        processEvents();
    }
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.at(0), shown.at(1));
    const QStringList& texts = shown.at(0);
    EXPECT_EQ(texts.at(0), QStringLiteral("Quellbed"));
    EXPECT_EQ(texts.at(1), QStringLiteral("A Model to Calculate Chemical Behaviour in\r\n"
                                          "Sediment - Water Systems"));
    EXPECT_EQ(texts.at(2), QStringLiteral("Copyright \u00A9 2026 Tarnwick\r\nVersion 2.00"));
    EXPECT_TRUE(
        texts.at(3).startsWith(QStringLiteral("Based on the following publications:\r\n\r\n")));
    EXPECT_TRUE(texts.at(4).startsWith(QStringLiteral("Tarnwick\r\n")));
    EXPECT_FALSE(texts.at(4).contains(QStringLiteral("www"))) << "no web address";
}

TEST_F(ShellTest, CalcsShowsTheCalculationsPageAndClosesForGood) {
    frmMain& main = mainWindow();
    seam.actOnModal(QStringLiteral("frmCalcs"), [](Form& w) {
        auto& calcs = static_cast<frmCalcs&>(w);
        EXPECT_EQ(calcs.Label1.Caption(), QStringLiteral("Quellbed Model Calculations"));
        EXPECT_EQ(calcs.Label1.BackColor(), titleStripColour);
        EXPECT_TRUE(calcs.RichTextBox1.toPlainText().startsWith(
            QStringLiteral("Quellbed Model Calculations\n")));
        EXPECT_EQ(calcs.RichTextBox1.BackColor(), sysWindowBackground);
        EXPECT_EQ(calcs.RichTextBox1.textCursor().position(), 0) << "shown from its top";
        EXPECT_FALSE(calcs.cmdClose.Default());
        EXPECT_FALSE(calcs.cmdPrint.Default());
        click(w, QStringLiteral("cmdClose"));
    });
    click(main, QStringLiteral("cmdCalcs"));
    EXPECT_FALSE(formExists<frmCalcs>());
}

TEST_F(ShellTest, CalcsPrintsTheWholePageOrOnlyTheSelectionOneDocumentEach) {
    RecordedPrinter printer;
    frmCalcs& calcs = form<frmCalcs>();
    calcs.Show();
    const QString whole = calcs.RichTextBox1.toPlainText();
    ASSERT_FALSE(whole.isEmpty());

    click(calcs, QStringLiteral("cmdPrint"));
    QTextCursor cursor = calcs.RichTextBox1.textCursor();
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    calcs.RichTextBox1.setTextCursor(cursor);
    click(calcs, QStringLiteral("cmdPrint"));

    const auto& items = printer.recorder().items();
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
    PagePrintTarget* target = pdf.get();
    Printer::instance().setTarget(std::move(pdf));
    frmCalcs& calcs = form<frmCalcs>();
    calcs.Show();
    seam.answerMsgBox(mbOK);
    click(calcs, QStringLiteral("cmdPrint"));
    const QString file = target->documentFile();
    Printer::instance().setTarget(std::make_unique<RecordingPrintTarget>());

    EXPECT_TRUE(QFileInfo(file).isAbsolute());
    EXPECT_GT(QFileInfo(file).size(), 0);
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    EXPECT_EQ(seam.msgBoxes()[0].style, mbInformation);
    EXPECT_EQ(seam.msgBoxes()[0].title, QStringLiteral("Quellbed Model Calculations"));
    EXPECT_EQ(seam.msgBoxes()[0].prompt,
              QStringLiteral("No printer is set up. The printout was saved as\r\n") + file);
    EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("1"));
}

TEST_F(ShellTest, CalcsReportsAPrintThatFailed) {
    RecordedPrinter printer;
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
