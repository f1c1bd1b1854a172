/*
 * Tests printing to PDF through Printer and PagePrintTarget, then reads each file back with the
 * pdftotext and pdfimages tools via runTool. PdfPrinter builds a PDF target, keeps a plain pointer
 * to it, and hands ownership to the printer. A test sets fonts and positions, prints items, and
 * calls endDocument, which returns a Status. After that, the target's documentFile gives the
 * written file. The tests cover text layout, drawn windows, unique file names, rich text,
 * unwritable and full folders, and the fallback to PDF when no system printer exists.
 */
#include "Form.h"
#include "Frame.h"
#include "FullFolder.h"
#include "Label.h"
#include "PagePrintTarget.h"
#include "PdfTools.h"
#include "Printer.h"
#include "RtfReader.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using qb::ColumnStop;
using qb::PagePrintTarget;

QString pdfText(const QString& path) {
    // With -layout, pdftotext keeps the items of one printed line on one text line and separates
    // pages with a form feed. The "-" sends its output to stdout.
    return qb::testing::runTool("pdftotext", {"-layout", path, "-"});
}

struct PdfPrinter {
    // The plain pointer is taken before the move, so it still reaches the target once the printer
    // owns it.
    explicit PdfPrinter(const QString& folder) {
        auto pdf = std::make_unique<PagePrintTarget>(PagePrintTarget::Destination::Pdf, folder);
        target = pdf.get();
        printer.setTarget(std::move(pdf));
    }
    // Starts without a target; the constructor body hands it the PDF target.
    qb::Printer printer{nullptr};
    // Not owning. It is valid only while the printer holds the target.
    PagePrintTarget* target = nullptr;
};

TEST(PdfPrintout, TextReadsBackFromTheFile) {
    QTemporaryDir folder;
    PdfPrinter pdf(folder.filePath("Printouts"));
    qb::Printer& printer = pdf.printer;
    printer.setFontName("Arial");
    printer.setFontSize(14);
    printer.setCurrentY(1000);
    printer.setCurrentX(500);
    printer.printLine({"Quellbed Model"});
    printer.setFontSize(10);
    printer.setCurrentX(500);
    printer.print({"Molar Mass  ", ColumnStop{50}});
    printer.setFontItalic(true);
    printer.print({128.17f, " g/mol"});
    printer.setFontItalic(false);
    // The column stops and the italic number must all end up on one text line: the regex allows
    // one or more blanks between the pieces.
    printer.printLine({ColumnStop{75}, QStringLiteral("25 \u00b0C")});
    printer.newPage();
    printer.setCurrentX(500);
    printer.setCurrentY(1000);
    printer.printLine({"Fugacity"});
    ASSERT_TRUE(printer.endDocument().ok());

    const QString path = pdf.target->documentFile();
    // The Printouts folder did not exist in the new temporary folder, so a file in it shows the
    // target created that folder.
    ASSERT_TRUE(QFileInfo(path).absolutePath() == folder.filePath("Printouts"));
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains("Quellbed Model")) << qPrintable(text);
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("Molar Mass +128.17 g/mol +25 \u00b0C"))))
        << qPrintable(text);
    // The form feed from newPage must come before "Fugacity", showing that the second page really
    // holds it.
    const qsizetype pageBreak = text.indexOf(u'\f');
    ASSERT_GE(pageBreak, 0);
    EXPECT_GT(text.indexOf("Fugacity"), pageBreak);
}

// A window goes onto the page as a drawing: its labels and frame captions are text in their
// own sizes, what is hidden is left out, and nothing on the page is an image.
TEST(PdfPrintout, WindowIsDrawnWithItsTextsAsText) {
    qb::Form window(QStringLiteral("frmSample"), qb::FormStyle::Dialog, 6000, 3000);
    qb::Label large(&window, QStringLiteral("Label1"), {120, 120, 4000, 600},
                    QStringLiteral("Largecaption"));
    large.setFontSize(24);
    qb::Frame frame(&window, QStringLiteral("Frame1"), {120, 900, 5000, 1500},
                    QStringLiteral("Framecaption"));
    qb::Label inside(&frame, QStringLiteral("Label2"), {240, 480, 4000, 255},
                     QStringLiteral("Inside the frame"));
    qb::Label hidden(&window, QStringLiteral("Label3"), {120, 2500, 4000, 255},
                     QStringLiteral("Never printed"));
    // Hidden before printing, so printWindow has to leave it out.
    hidden.hide();

    QTemporaryDir folder;
    PdfPrinter pdf(folder.path());
    pdf.printer.setCurrentY(750);
    pdf.printer.printWindow(window);
    ASSERT_TRUE(pdf.printer.endDocument().ok());
    const QString path = pdf.target->documentFile();

    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains("Largecaption")) << qPrintable(text);
    EXPECT_TRUE(text.contains("Framecaption")) << qPrintable(text);
    EXPECT_TRUE(text.contains("Inside the frame")) << qPrintable(text);
    EXPECT_FALSE(text.contains("Never printed")) << qPrintable(text);
    // The 24-point caption is as tall on paper as 24 points make it (the box of a line of the
    // font is about 1.15 times its size), whatever the printer's resolution.
    const QRegularExpressionMatch word =
        QRegularExpression(R"re(yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">Largecaption<)re")
            .match(qb::testing::runTool("pdftotext", {"-bbox", path, "-"}));
    ASSERT_TRUE(word.hasMatch());
    const double points = word.captured(2).toDouble() - word.captured(1).toDouble();
    // 24 × 1.15 = 27.6, so heights from 25.1 to 30.1 points pass.
    EXPECT_NEAR(points, 24 * 1.15, 2.5);
    // pdfimages -list prints two heading lines and then one line per image, so two newlines mean
    // the page holds no images.
    EXPECT_EQ(qb::testing::runTool("pdfimages", {"-list", path}).count('\n'), 2)
        << "nothing but the list's two heading lines";
}

// One target writes two documents in turn. Each gets its own file, and both files stay readable.
TEST(PdfPrintout, LaterDocumentsNeverOverwriteEarlierOnes) {
    QTemporaryDir folder;
    PdfPrinter pdf(folder.path());
    pdf.printer.printLine({"first"});
    ASSERT_TRUE(pdf.printer.endDocument().ok());
    const QString first = pdf.target->documentFile();
    pdf.printer.printLine({"second"});
    ASSERT_TRUE(pdf.printer.endDocument().ok());
    const QString second = pdf.target->documentFile();

    EXPECT_NE(first, second);
    EXPECT_TRUE(pdfText(first).contains("first"));
    EXPECT_TRUE(pdfText(second).contains("second"));
    // Exactly two PDFs: no extra or empty file is left for either document.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.pdf"}).size(), 2);
}

TEST(PdfPrintout, RichTextGoesToTheSameDestination) {
    QTemporaryDir folder;
    PdfPrinter pdf(folder.path());
    QTextDocument document;
    qb::readRtf("{\\rtf1 {\\b Model calculations}\\par The fugacity of water.}", document);
    pdf.printer.printRichText(document);
    ASSERT_TRUE(pdf.printer.endDocument().ok());
    const QString text = pdfText(pdf.target->documentFile());
    EXPECT_TRUE(text.contains("Model calculations")) << qPrintable(text);
    EXPECT_TRUE(text.contains("The fugacity of water.")) << qPrintable(text);
}

TEST(PdfPrintout, UnwritableFolderIsReported) {
    QTemporaryDir folder;
    // A plain file named Printouts makes it impossible to create a folder of that name.
    QFile blocker(folder.filePath("Printouts"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    PdfPrinter pdf(folder.filePath("Printouts"));
    pdf.printer.printLine({"lost"});
    const qb::Status status = pdf.printer.endDocument();
    EXPECT_FALSE(status.ok());
    // The failure has to name the folder that could not be used.
    EXPECT_TRUE(status.errorText().contains("Printouts")) << qPrintable(status.errorText());
}

// Pages of a report with upright and italic text; as a PDF larger than the full folder's room.
void printReportPages(qb::Printer& printer) {
    // 400 lines of three items each. Every line switches to italic and back, so the PDF holds two
    // faces.
    for (int line = 0; line < 400; ++line) {
        printer.print({QStringLiteral("Line %1 of a report, ").arg(line), ColumnStop{40}});
        printer.setFontItalic(true);
        printer.print({static_cast<float>(line) * 1.25f});
        printer.setFontItalic(false);
        printer.printLine({" g/m\u00b3"});
    }
}

// A document the disk cannot hold whole is never saved in part: the failure names the file and
// the reason, and the folder is left as empty as it was.
TEST(PdfPrintout, ADocumentTheDiskCannotHoldFailsAndLeavesNoFile) {
    QTemporaryDir roomy;
    PdfPrinter whole(roomy.path());
    // Printed first into a folder with room, to show the report really is larger than
    // FullFolder::RoomBytes. Otherwise the full-folder run below would never hit the limit.
    printReportPages(whole.printer);
    ASSERT_TRUE(whole.printer.endDocument().ok());
    ASSERT_GT(QFileInfo(whole.target->documentFile()).size(), qb::testing::FullFolder::RoomBytes);

    QTemporaryDir folder;
    const qb::testing::FullFolder full(folder.filePath("Printouts"));
    auto target = full.pdfTarget();
    PagePrintTarget* page = target.get();
    // The printer owns the target here, while `page` keeps access to it for the checks.
    qb::Printer printer(std::move(target));
    printReportPages(printer);
    const qb::Status status = printer.endDocument();
    EXPECT_FALSE(status.ok());
    // The error starts with the file's path in native separators and carries the reason after
    // "could not be written: ".
    EXPECT_TRUE(status.errorText().startsWith(QStringLiteral("The printout file ") +
                                              QDir::toNativeSeparators(full.folder())))
        << qPrintable(status.errorText());
    EXPECT_TRUE(status.errorText().contains(QStringLiteral("could not be written: ")))
        << qPrintable(status.errorText());
    // Neither the printer nor the target may report a file after the failure, and the folder must
    // stay empty.
    EXPECT_TRUE(printer.documentFile().isEmpty());
    EXPECT_TRUE(page->documentFile().isEmpty());
    EXPECT_EQ(full.entries(), QStringList());
}

TEST(PdfPrintout, WithoutASystemPrinterTheDefaultIsAPdf) {
    // The fallback can only be seen on a machine without a default printer; anywhere else the test
    // is skipped.
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        GTEST_SKIP() << "a system printer is configured here";
    }
    QTemporaryDir folder;
    auto target = std::make_unique<PagePrintTarget>(
        PagePrintTarget::Destination::DefaultPrinterOrPdf, folder.path());
    PagePrintTarget* page = target.get();
    qb::Printer printer(std::move(target));
    printer.printLine({"report"});
    ASSERT_TRUE(printer.endDocument().ok());
    // With no system printer, the document becomes a PDF inside the folder given to the target.
    EXPECT_TRUE(page->documentFile().startsWith(folder.path()));
    EXPECT_TRUE(pdfText(page->documentFile()).contains("report"));
}

} // namespace
