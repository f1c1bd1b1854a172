/*
 * Prints through a real page target instead of the recorder and checks the file it leaves. The
 * first test prints tables and diagram to a PDF in a temporary folder and inspects it with the
 * pdfinfo, pdfimages and pdftoppm tools through runTool, reading page text with pdfPageText. The
 * second points the target at a nearly full folder and expects a failure box and no file at all.
 * Both install the target on the Printer singleton and register the dialog actions on the modal
 * seam before clicking cmdPrint.
 */
#include "AppFixture.h"
#include "FullFolder.h"
#include "GuiActions.h"
#include "PagePrintTarget.h"
#include "PdfTools.h"
#include "Printer.h"
#include "ProgramState.h"
#include "WindowRegistry.h"
#include "frmMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using qb::testing::click;
using qb::testing::FullFolder;
using qb::testing::pdfPageText;
using qb::testing::runTool;

// The report and the diagram as a real PDF, made headless: four A4 pages, each holding its
// part, and the user told where the file is; QB_KEEP_PRINTOUTS names a folder to keep the file
// in for looking at.
TEST_F(MainWindowPrintTest, TablesAndDiagramGoToOnePdfOfFourPages) {
    QTemporaryDir folder;
    auto pdf =
        std::make_unique<qb::PagePrintTarget>(qb::PagePrintTarget::Destination::Pdf, folder.path());
    // Keeps a raw pointer before ownership moves to Printer, so documentFile can be read after
    // printing while Printer holds the target.
    qb::PagePrintTarget* target = pdf.get();
    qb::Printer::instance().setTarget(std::move(pdf));
    seam.actOnModal(QStringLiteral("frmPrint"), [this](qb::Form& shown) {
        // Answers the information box that reports where the PDF was saved.
        seam.answerMsgBox(qb::mbOK);
        click(shown, QStringLiteral("OptPrint(2)"));
        click(shown, QStringLiteral("Command1"));
    });
    frmMain& main = qb::form<frmMain>();
    main.Frame3.setEnabled(true);
    main.cmdPrint.setEnabled(true);
    click(main, QStringLiteral("cmdPrint"));
    const QString path = target->documentFile();
    ASSERT_TRUE(QFile::exists(path));
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    EXPECT_EQ(seam.msgBoxes()[0].style, qb::mbInformation);
    EXPECT_EQ(seam.msgBoxes()[0].title, QStringLiteral("Print Simulation"));
    // With a PDF target, the box names the file by its absolute path after a CRLF.
    EXPECT_EQ(seam.msgBoxes()[0].prompt,
              QStringLiteral("No printer is set up. The printout was saved as\r\n") +
                  QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("1"));

    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    // The pattern allows any spacing pdfinfo puts between "Pages:" and the count.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    // For each of the three report pages, one text expected near its start and one near its end.
    const struct {
        int page;
        const char* first;
        const char* last;
    } pages[] = {
        {1, "Quellbed Model", "Mineral Matter"},
        {2, "Organic Carbon & Lipid", "Benthic Organisms"},
        {3, "Fugacity", "Sediment Losses and Transfer"},
    };
    for (const auto& p : pages) {
        const QString text = pdfPageText(path, p.page);
        EXPECT_TRUE(text.contains(QString::fromUtf8(p.first))) << p.page << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(p.last))) << p.page << text.toStdString();
    }
    // The diagram page is a drawing, not an image: every label's text reads back as text (the
    // blanks between words as the reader places them).
    const QString diagram = pdfPageText(path, 4).simplified();
    for (const char* label :
         {"Quellbed", "Version 2.00", "Chemical:", "Benzene", "Environment:", "Generic Lake",
          "Fugacity = 713 \u00b5Pa", "Concentration = 1.00E-04 g/m\u00b3", "2.26 kg/yr",
          "Fugacity = 3.10E+07 \u00b5Pa", "Date:  2026-12-15   Time:  14:05:09",
          "Simulation ID:   Lake study 7",
          "Additional Comments:   Design concentrations in the generic lake"}) {
        EXPECT_TRUE(diagram.contains(QString::fromUtf8(label).simplified()))
            << label << diagram.toStdString();
    }
    const QStringList images =
        runTool(QStringLiteral("pdfimages"),
                {QStringLiteral("-list"), QStringLiteral("-f"), QStringLiteral("4"),
                 QStringLiteral("-l"), QStringLiteral("4"), path})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // pdfimages -list prints a two-line heading, so exactly 2 lines means page 4 holds no image.
    EXPECT_EQ(images.size(), 2) << "only the list's heading: " << images.join('\n').toStdString();
    // The picture's water and sediment in the page's top part.
    const QString png = QDir(folder.path()).filePath(QStringLiteral("diagram"));
    // Renders page 4 at 30 dpi. -singlefile writes png + ".png" without a page-number suffix.
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"),
             QStringLiteral("-f"), QStringLiteral("4"), QStringLiteral("-singlefile"), path, png});
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // Grey, black and white pixels have equal red and blue, so only coloured pixels count. A4 at
    // 30 dpi is about 248 x 351 = 87,048 pixels, so more than 8,704 coloured pixels must lie in
    // the top half.
    int coloured = 0;
    for (int y = 0; y < page.height() / 2; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            coloured += pixel.red() != pixel.blue() ? 1 : 0;
        }
    }
    EXPECT_GT(coloured, page.width() * page.height() / 10);
    if (const QString keep = qEnvironmentVariable("QB_KEEP_PRINTOUTS"); !keep.isEmpty()) {
        // Removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(QDir(keep).filePath(QStringLiteral("Report.pdf")));
        EXPECT_TRUE(QFile::copy(path, QDir(keep).filePath(QStringLiteral("Report.pdf"))));
    }
}

// The report does not fit on a nearly full disk: the print dialog says so and why, stays
// open, and no file, whole or in part, is left in the folder or reported as saved.
TEST_F(MainWindowPrintTest, TablesOnAFullDiskReportAFailureAndLeaveNoFile) {
    QTemporaryDir folder;
    // The printout folder "Printouts" inside the temporary folder, made nearly full by FullFolder.
    const FullFolder full(folder.filePath(QStringLiteral("Printouts")));
    qb::Printer::instance().setTarget(full.pdfTarget());
    seam.actOnModal(QStringLiteral("frmPrint"), [this](qb::Form& shown) {
        seam.answerMsgBox(qb::mbOK);
        click(shown, QStringLiteral("Command1")); // Tables, as the dialog opens
        EXPECT_TRUE(shown.isVisible());
        click(shown, QStringLiteral("Command2"));
    });
    frmMain& main = qb::form<frmMain>();
    main.Frame3.setEnabled(true);
    main.cmdPrint.setEnabled(true);
    click(main, QStringLiteral("cmdPrint"));

    ASSERT_EQ(seam.msgBoxes().size(), 1);
    const qb::testing::MsgBoxCall& box = seam.msgBoxes()[0];
    EXPECT_EQ(box.style, qb::mbExclamation);
    EXPECT_EQ(box.title, QStringLiteral("Print Simulation"));
    // The prompt gives the folder in native separators, then " could not be written: " and the
    // reason.
    EXPECT_TRUE(box.prompt.startsWith(QStringLiteral("The simulation could not be printed.\r\n"
                                                     "The printout file ") +
                                      QDir::toNativeSeparators(full.folder())))
        << box.prompt.toStdString();
    EXPECT_TRUE(box.prompt.contains(QStringLiteral(" could not be written: ")))
        << box.prompt.toStdString();
    EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("1"));
    // No file is reported as saved, and the folder holds nothing, not even a partial file.
    EXPECT_TRUE(qb::Printer::instance().documentFile().isEmpty());
    EXPECT_EQ(full.entries(), QStringList());
}

} // namespace
