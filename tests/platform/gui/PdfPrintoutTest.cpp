#include "PagePrintTarget.h"
#include "Printer.h"
#include "RtfReader.h"

#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using qb::ColumnStop;
using qb::PagePrintTarget;

QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    EXPECT_EQ(pdftotext.exitCode(), 0);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

struct PdfPrinter {
    explicit PdfPrinter(const QString& folder) {
        auto pdf = std::make_unique<PagePrintTarget>(PagePrintTarget::Destination::Pdf, folder);
        target = pdf.get();
        printer.setTarget(std::move(pdf));
    }
    qb::Printer printer{nullptr};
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
    printer.printLine({ColumnStop{75}, QStringLiteral("25 \u00b0C")});
    printer.newPage();
    printer.setCurrentX(500);
    printer.setCurrentY(1000);
    printer.printLine({"Fugacity"});
    ASSERT_TRUE(printer.endDocument().ok());

    const QString path = pdf.target->documentFile();
    ASSERT_TRUE(QFileInfo(path).absolutePath() == folder.filePath("Printouts"));
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains("Quellbed Model")) << qPrintable(text);
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("Molar Mass +128.17 g/mol +25 \u00b0C"))))
        << qPrintable(text);
    const qsizetype pageBreak = text.indexOf(u'\f');
    ASSERT_GE(pageBreak, 0);
    EXPECT_GT(text.indexOf("Fugacity"), pageBreak);
}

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
    QFile blocker(folder.filePath("Printouts"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    PdfPrinter pdf(folder.filePath("Printouts"));
    pdf.printer.printLine({"lost"});
    const qb::Status status = pdf.printer.endDocument();
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(status.errorText().contains("Printouts")) << qPrintable(status.errorText());
}

TEST(PdfPrintout, WithoutASystemPrinterTheDefaultIsAPdf) {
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
    EXPECT_TRUE(page->documentFile().startsWith(folder.path()));
    EXPECT_TRUE(pdfText(page->documentFile()).contains("report"));
}

} // namespace
