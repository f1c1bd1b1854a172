#pragma once

#include "PrintTarget.h"

#include <QPainter>
#include <memory>

class QPrinter;

namespace qb {

// Paper output through a QPainter on A4 pages: the system's default printer when one is
// configured, otherwise (or always, when asked) a PDF file in the given folder, named by the date
// and time of the document and never overwriting an earlier one.
class PagePrintTarget : public PrintTarget {
public:
    enum class Destination { DefaultPrinterOrPdf, Pdf };

    PagePrintTarget(Destination destination, const QString& pdfFolder);
    ~PagePrintTarget() override;

    Status beginDocument() override;
    void drawText(const QString& text, const TextStyle& style, QPointF topLeft) override;
    Status newPage() override;
    void drawWindow(QWidget& window, const QRectF& area) override;
    Status drawRichText(const QTextDocument& document) override;
    Status endDocument() override;
    // The PDF file of the last document, empty when it went to a printer.
    QString documentFile() const override { return m_pdfPath; }

private:
    Status openPdf();

    Destination m_destination;
    QString m_pdfFolder;
    QString m_pdfPath;
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
};

} // namespace qb
