/*
 * Drives the main window's print button with a PDF page target installed in place of the fixture's
 * recording printer, then checks the resulting file with command-line tools. The scripted seam
 * answers the print dialog when it opens modally, so printing runs with no one at the screen. run
 * starts a tool and returns its standard output; pageText uses it to pull one page's text with its
 * layout kept. The test checks the page count and paper size, a first and a last heading on each
 * of the three report pages, and how much colour the rasterised diagram page has in its upper
 * half.
 */
#include "GuiActions.h"
#include "PagePrintTarget.h"
#include "PrintFixture.h"
#include "Printer.h"
#include "WindowRegistry.h"
#include "frmMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using qb::testing::click;

// Waits at most 30 seconds. A timeout or a non-zero exit is recorded as a failure naming the
// program, but whatever output was read is still returned, so the caller's own checks still run.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Passing the same number to -f and -l limits pdftotext to that one page, and "-" sends the text
// to standard output, where run collects it.
QString pageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"),
                number, pdf, QStringLiteral("-")});
}

// The report and the diagram as a real PDF, made headless: four A4 pages, each holding its
// part; QB_KEEP_PRINTOUTS names a folder to keep the file in for looking at.
TEST_F(PrintTest, TablesAndDiagramGoToOnePdfOfFourPages) {
    QTemporaryDir folder;
    auto pdf =
        std::make_unique<qb::PagePrintTarget>(qb::PagePrintTarget::Destination::Pdf, folder.path());
    qb::PagePrintTarget* target = pdf.get();
    // The raw pointer is taken before ownership moves to the printer singleton, so the file's path
    // can still be asked for after printing.
    qb::Printer::instance().setTarget(std::move(pdf));
    // Registered before the click. When frmPrint is shown modally, this callback picks the option
    // and presses Command1 in place of a user.
    seam.actOnModal(QStringLiteral("frmPrint"), [](qb::Form& shown) {
        click(shown, QStringLiteral("OptPrint(2)"));
        click(shown, QStringLiteral("Command1"));
    });
    frmMain& main = qb::form<frmMain>();
    main.Frame3.setEnabled(true);
    main.cmdPrint.setEnabled(true);
    click(main, QStringLiteral("cmdPrint"));
    const QString path = target->pdfPath();
    ASSERT_TRUE(QFile::exists(path));

    // The pattern needs the count to end its line, so a count such as 40 cannot pass as 4.
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    // Each report page is recognised by a heading near its top and one near its end. The fourth
    // page holds the diagram and is checked as an image further down.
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
        const QString text = pageText(path, p.page);
        EXPECT_TRUE(text.contains(QString::fromUtf8(p.first))) << p.page << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(p.last))) << p.page << text.toStdString();
    }
    // The diagram page is the window's image: the picture's water and sediment in its top part.
    const QString png = QDir(folder.path()).filePath(QStringLiteral("diagram"));
    // Only page 4 is rendered, at 30 dpi. -singlefile writes it to "diagram.png" without a
    // page-number suffix, which is the name the QImage below loads.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"),
         QStringLiteral("4"), QStringLiteral("-singlefile"), path, png});
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // Counts top-half pixels whose red and blue channels differ. White, black and greys have equal
    // channels, so they never count.
    int coloured = 0;
    for (int y = 0; y < page.height() / 2; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            coloured += pixel.red() != pixel.blue() ? 1 : 0;
        }
    }
    // The bar is a tenth of the whole page, and only the top half is counted. For a 200 x 300
    // image that means more than 6000 of the 30000 pixels in its top 150 rows.
    EXPECT_GT(coloured, page.width() * page.height() / 10);
    // The old copy is removed first because QFile::copy does not overwrite an existing file.
    if (const QString keep = qEnvironmentVariable("QB_KEEP_PRINTOUTS"); !keep.isEmpty()) {
        QFile::remove(QDir(keep).filePath(QStringLiteral("Report.pdf")));
        EXPECT_TRUE(QFile::copy(path, QDir(keep).filePath(QStringLiteral("Report.pdf"))));
    }
}

} // namespace
