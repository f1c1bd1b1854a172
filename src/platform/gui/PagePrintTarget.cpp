/*
 * Puts a printed document either on the system's default printer or into an in-memory PDF saved
 * later. beginDocument picks the device, opens m_painter on it and scales it so that one painter
 * unit is one twip; the draw calls then work in twips. endDocument ends the painter, checks the
 * printer's state or saves the PDF bytes under a fresh date-stamped name, and abortDocument throws
 * the document away; both release the device with dropDevice, so every document starts from
 * nothing.
 */
#include "PagePrintTarget.h"

#include "PageSize.h"
#include "WindowDrawing.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTextDocument>
#include <QWidget>

namespace qb {
namespace {

// Names tried for one stem: stem, stem_2, and so on up to stem_1000.
constexpr int MaxSameSecondNames = 1000;
// With 1200 dpi the painter scale is 1200 / 1440, about 0.833 device dots per twip.
constexpr int PdfDotsPerInch = 1200;

// Rich text is laid out in screen pixels, as the view shows it.
double twipsPerLayoutPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A missing screen or a non-positive dpi falls back to 96, which gives 15 twips per layout
    // pixel.
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    return TwipsPerInch / (dpi > 0 ? dpi : 96.0);
}

} // namespace

PagePrintTarget::PagePrintTarget(Destination destination, const QString& pdfFolder,
                                 FileWriter writeFile)
    : m_destination(destination), m_pdfFolder(pdfFolder), m_writeFile(std::move(writeFile)) {}

PagePrintTarget::~PagePrintTarget() {
    // The painter is ended while its device still exists.
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

Status PagePrintTarget::startPdf() {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_pdfFolder)) {
        return Status::failure(QStringLiteral("The folder %1 could not be created.")
                                   .arg(QDir::toNativeSeparators(m_pdfFolder)));
    }
    // The stem has a resolution of one second, so two documents in the same second share it and
    // savePdf adds a suffix.
    m_pdfStem = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    // Empty: every document that ends drops its bytes.
    m_pdfBytes.open(QIODevice::WriteOnly);
    // The writer fills m_pdfBytes, not a file, so nothing reaches the folder before savePdf.
    m_pdfWriter = std::make_unique<QPdfWriter>(&m_pdfBytes);
    m_pdfWriter->setResolution(PdfDotsPerInch);
    m_pdfWriter->setTitle(QStringLiteral("Quellbed"));
    // Origin at the paper's corner, as the printer's full page has it.
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);
    m_pdfWriter->setPageLayout(layout);
    return Status::success();
}

Status PagePrintTarget::beginDocument() {
    m_pdfPath.clear();
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    // A Pdf destination, or no default printer, sends the document to a PDF.
    if (m_destination == Destination::DefaultPrinterOrPdf && !system.isNull()) {
        m_printer = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
        m_printer->setDocName(QStringLiteral("Quellbed"));
        m_printer->setPageSize(QPageSize(QPageSize::A4));
        m_printer->setPageOrientation(QPageLayout::Portrait);
        m_printer->setFullPage(true); // origin at the paper's corner, not the printable area's
    } else if (const Status started = startPdf(); !started.ok()) {
        return started;
    }
    if (!m_painter.begin(device())) {
        const QString where =
            m_printer ? m_printer->printerName() : QDir::toNativeSeparators(m_pdfFolder);
        // The device is dropped so that a failed start leaves no printer or half-filled buffer
        // behind.
        dropDevice();
        return Status::failure(
            QStringLiteral("The printout to %1 could not be started.").arg(where));
    }
    // One twip becomes resolution/1440 device dots; for example, a 600 dpi printer gives about
    // 0.417.
    const double scale = (m_printer ? m_printer->resolution() : PdfDotsPerInch) / TwipsPerInch;
    m_painter.scale(scale, scale);
    return Status::success();
}

QPagedPaintDevice* PagePrintTarget::device() const {
    if (m_printer) {
        return m_printer.get();
    }
    return m_pdfWriter.get();
}

// The buffer is closed before setData, because QBuffer ignores setData while open.
void PagePrintTarget::dropDevice() {
    m_printer.reset();
    m_pdfWriter.reset();
    m_pdfBytes.close();
    m_pdfBytes.setData(QByteArray());
}

void PagePrintTarget::drawText(const QString& text, const TextStyle& style, QPointF topLeft) {
    const QFont font = twipFont(style);
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    // QPainter draws text on its baseline, so the ascent is added to turn the top-left into a
    // baseline point.
    m_painter.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(font).ascent()), text);
}

Status PagePrintTarget::newPage() {
    if (!device()->newPage()) {
        return Status::failure(QStringLiteral("The printer could not start a new page."));
    }
    return Status::success();
}

void PagePrintTarget::drawWindow(QWidget& window, const QRectF& area) {
    m_painter.save();
    m_painter.translate(area.topLeft());
    // Maps window pixels onto the area's twips, e.g. a 400 px wide window in a 6000 twip wide area
    // scales by 15.
    m_painter.scale(area.width() / window.width(), area.height() / window.height());
    drawWindowAsShown(m_painter, window);
    m_painter.restore();
}

Status PagePrintTarget::drawRichText(const QTextDocument& document) {
    const double scale = twipsPerLayoutPixel();
    // The body is A4 less the margins in layout pixels: at 96 dpi, (11906 - 1440) / 15 is about
    // 697.7 px wide.
    const QSizeF body((A4WidthTwips - 2 * PageMarginTwips) / scale,
                      (A4HeightTwips - 2 * PageMarginTwips) / scale);
    // A clone is paginated, so the caller's document keeps its own page size.
    std::unique_ptr<QTextDocument> pages(document.clone());
    pages->setPageSize(body);
    const int count = pages->pageCount();
    for (int page = 0; page < count; ++page) {
        if (page > 0) {
            if (const Status next = newPage(); !next.ok()) {
                return next;
            }
        }
        m_painter.save();
        m_painter.translate(PageMarginTwips, PageMarginTwips);
        m_painter.scale(scale, scale);
        const QRectF shown(0, page * body.height(), body.width(), body.height());
        // Shifts the page's slice of the tall layout up to the margin; drawContents clips to that
        // slice.
        m_painter.translate(0, -shown.top());
        pages->drawContents(&m_painter, shown);
        m_painter.restore();
    }
    return Status::success();
}

Status PagePrintTarget::endDocument() {
    // The painter ends first, so the printer finishes its job and the PDF writer completes its
    // bytes before they are checked or saved.
    const bool ended = m_painter.end();
    if (m_printer) {
        // A print run the system has refused or given up leaves the printer in one of these.
        const QPrinter::PrinterState state = m_printer->printerState();
        // Read before dropDevice destroys the printer.
        const QString name = m_printer->printerName();
        dropDevice();
        if (!ended || state == QPrinter::Error || state == QPrinter::Aborted) {
            return Status::failure(
                QStringLiteral("The printer %1 did not take the printout.").arg(name));
        }
        return Status::success();
    }
    // A painter that did not end cleanly gives a failure and no file.
    const Status saved =
        ended ? savePdf() : Status::failure(QStringLiteral("The printout could not be finished."));
    dropDevice();
    return saved;
}

void PagePrintTarget::abortDocument() {
    if (m_printer) {
        // Aborting the printer discards the job, and the PDF bytes go without savePdf.
        m_printer->abort();
    }
    if (m_painter.isActive()) {
        m_painter.end();
    }
    dropDevice();
}

// Claims a new name in the folder and writes the whole document under it; the claimed name
// goes again when the document cannot be written.
Status PagePrintTarget::savePdf() {
    const QByteArray bytes = m_pdfBytes.data();
    QString reason;
    for (int n = 1; n <= MaxSameSecondNames; ++n) {
        const QString name = n == 1 ? m_pdfStem : QStringLiteral("%1_%2").arg(m_pdfStem).arg(n);
        QFile claim(QDir(m_pdfFolder).filePath(name + QStringLiteral(".pdf")));
        // NewOnly fails when the name exists, so an earlier printout is never overwritten; the
        // claimed name is closed empty and then filled by m_writeFile.
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            claim.close();
            const Status written = m_writeFile(claim.fileName(), bytes);
            if (!written.ok()) {
                claim.remove();
                return Status::failure(
                    QStringLiteral("The printout file %1 could not be written: %2")
                        .arg(QDir::toNativeSeparators(claim.fileName()), written.errorText()));
            }
            m_pdfPath = claim.fileName();
            return Status::success();
        }
        // Kept so the final failure can say why the last name was refused.
        reason = claim.errorString();
        if (!claim.exists()) {
            break; // not a name clash: the folder cannot be written
        }
    }
    return Status::failure(QStringLiteral("No printout file could be created in %1: %2")
                               .arg(QDir::toNativeSeparators(m_pdfFolder), reason));
}

} // namespace qb
