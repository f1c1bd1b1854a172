#include "PagePrintTarget.h"

#include "PageSize.h"
#include "WindowDrawing.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTextDocument>
#include <QWidget>

namespace qb {
namespace {

constexpr int MaxSameSecondNames = 1000;

// Claims a new file name in the folder; the file is created empty so that no later document
// takes the same name.
Status reservePdf(const QString& folder, QString& path) {
    if (!QDir().mkpath(folder)) {
        return Status::failure(QStringLiteral("The folder %1 could not be created.")
                                   .arg(QDir::toNativeSeparators(folder)));
    }
    const QString stem =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    for (int n = 1; n <= MaxSameSecondNames; ++n) {
        const QString name = n == 1 ? stem : QStringLiteral("%1_%2").arg(stem).arg(n);
        QFile file(QDir(folder).filePath(name + QStringLiteral(".pdf")));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            path = file.fileName();
            return Status::success();
        }
        if (!file.exists()) {
            break; // not a name clash: the folder cannot be written
        }
    }
    return Status::failure(QStringLiteral("No printout file could be created in %1.")
                               .arg(QDir::toNativeSeparators(folder)));
}

// Rich text is laid out in screen pixels, as the view shows it.
double twipsPerLayoutPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    return TwipsPerInch / (dpi > 0 ? dpi : 96.0);
}

} // namespace

PagePrintTarget::PagePrintTarget(Destination destination, const QString& pdfFolder)
    : m_destination(destination), m_pdfFolder(pdfFolder) {}

PagePrintTarget::~PagePrintTarget() {
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

Status PagePrintTarget::openPdf() {
    const Status reserved = reservePdf(m_pdfFolder, m_pdfPath);
    if (!reserved.ok()) {
        return reserved;
    }
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(m_pdfPath);
    return Status::success();
}

Status PagePrintTarget::beginDocument() {
    m_pdfPath.clear();
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (m_destination == Destination::DefaultPrinterOrPdf && !system.isNull()) {
        m_printer = std::make_unique<QPrinter>(system, QPrinter::HighResolution);
    } else if (const Status opened = openPdf(); !opened.ok()) {
        return opened;
    }
    m_printer->setDocName(QStringLiteral("Quellbed"));
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setPageOrientation(QPageLayout::Portrait);
    m_printer->setFullPage(true); // origin at the paper's corner, not the printable area's
    if (!m_painter.begin(m_printer.get())) {
        const QString where =
            m_pdfPath.isEmpty() ? m_printer->printerName() : QDir::toNativeSeparators(m_pdfPath);
        m_printer.reset();
        if (!m_pdfPath.isEmpty()) {
            QFile::remove(m_pdfPath);
        }
        return Status::failure(
            QStringLiteral("The printout to %1 could not be started.").arg(where));
    }
    const double scale = m_printer->resolution() / TwipsPerInch;
    m_painter.scale(scale, scale);
    return Status::success();
}

void PagePrintTarget::drawText(const QString& text, const TextStyle& style, QPointF topLeft) {
    const QFont font = twipFont(style);
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    m_painter.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(font).ascent()), text);
}

Status PagePrintTarget::newPage() {
    if (!m_printer->newPage()) {
        return Status::failure(QStringLiteral("The printer could not start a new page."));
    }
    return Status::success();
}

void PagePrintTarget::drawWindow(QWidget& window, const QRectF& area) {
    m_painter.save();
    m_painter.translate(area.topLeft());
    m_painter.scale(area.width() / window.width(), area.height() / window.height());
    drawWindowAsShown(m_painter, window);
    m_painter.restore();
}

Status PagePrintTarget::drawRichText(const QTextDocument& document) {
    const double scale = twipsPerLayoutPixel();
    const QSizeF body((A4WidthTwips - 2 * PageMarginTwips) / scale,
                      (A4HeightTwips - 2 * PageMarginTwips) / scale);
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
        m_painter.translate(0, -shown.top());
        pages->drawContents(&m_painter, shown);
        m_painter.restore();
    }
    return Status::success();
}

Status PagePrintTarget::endDocument() {
    const bool ended = m_painter.end();
    m_printer.reset();
    if (!ended) {
        return Status::failure(QStringLiteral("The printout could not be finished."));
    }
    if (!m_pdfPath.isEmpty() && QFileInfo(m_pdfPath).size() == 0) {
        return Status::failure(QStringLiteral("The printout file %1 could not be written.")
                                   .arg(QDir::toNativeSeparators(m_pdfPath)));
    }
    return Status::success();
}

} // namespace qb
