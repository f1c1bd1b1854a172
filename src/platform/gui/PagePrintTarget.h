#pragma once

#include "PrintTarget.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QPainter>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace qb {

// Paper output through a QPainter on A4 pages: the system's default printer when one is
// configured, otherwise (or always, when asked) a PDF file in the given folder, named by the date
// and time of the document and never overwriting an earlier one. A PDF is made whole in memory
// and only then written to its file, so that a document that cannot be written leaves no file.
class PagePrintTarget : public PrintTarget {
public:
    enum class Destination { DefaultPrinterOrPdf, Pdf };
    // How a finished PDF reaches its file; tests put in one that fails.
    using FileWriter = std::function<Status(const QString& path, const QByteArray& bytes)>;

    PagePrintTarget(Destination destination, const QString& pdfFolder,
                    FileWriter writeFile = writeWholeFile);
    ~PagePrintTarget() override;

    Status beginDocument() override;
    void drawText(const QString& text, const TextStyle& style, QPointF topLeft) override;
    Status newPage() override;
    void drawWindow(QWidget& window, const QRectF& area) override;
    Status drawRichText(const QTextDocument& document) override;
    Status endDocument() override;
    void abortDocument() override;
    // The PDF file of the last document, empty when it went to a printer or failed.
    QString documentFile() const override { return m_pdfPath; }

private:
    Status startPdf();
    Status savePdf();
    // The printer, or else the PDF writer, of the open document.
    QPagedPaintDevice* device() const;
    void dropDevice();

    Destination m_destination;
    QString m_pdfFolder;
    FileWriter m_writeFile;
    QString m_pdfStem; // the document's start, which names its file
    QString m_pdfPath;
    std::unique_ptr<QPrinter> m_printer;
    QBuffer m_pdfBytes;
    std::unique_ptr<QPdfWriter> m_pdfWriter;
    QPainter m_painter;
};

} // namespace qb
