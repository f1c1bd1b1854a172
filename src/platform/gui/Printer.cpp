/*
 * Prints lines of text, numbers, column stops, windows and rich text on the PrintTarget, keeping a
 * cursor (m_x, m_y) in twips and the current TextStyle. The first output opens a document on the
 * target through ensureDocument; later failures are stored in m_failure rather than returned, and
 * output stops once one is stored. Lines break to a new page when they would cross the bottom
 * margin. endDocument reports the stored failure or the target's own result, aborts a failed
 * document, and resets the state for the next one.
 */
#include "Printer.h"

#include "PagePrintTarget.h"
#include "PageSize.h"

#include "NumberText.h"
#include "ProgramFiles.h"

#include <QDir>
#include <QFontMetricsF>
#include <QLayout>
#include <QWidget>
#include <algorithm>

namespace qb {
namespace {

// 1440 twips per inch over 96 pixels per inch.
constexpr double TwipsPerPixel = 15;

QString printoutsFolder() {
    return QDir(programFolder()).filePath(QStringLiteral("Printouts"));
}

} // namespace

Printer& Printer::instance() {
    // Built on first use: the default printer, else PDFs in the Printouts folder of the program
    // folder.
    static Printer printer(std::make_unique<PagePrintTarget>(
        PagePrintTarget::Destination::DefaultPrinterOrPdf, printoutsFolder()));
    return printer;
}

Printer::Printer(std::unique_ptr<PrintTarget> target) : m_target(std::move(target)) {}

Printer::~Printer() {
    if (m_targetOpen) {
        // Nobody is left to tell here; every print handler ends its document and reports. A
        // document that failed on the way is thrown away, as endDocument does.
        static_cast<void>(endDocument());
    }
}

void Printer::setTarget(std::unique_ptr<PrintTarget> target) {
    m_target = std::move(target);
    // The old target is destroyed with any document open on it, without endDocument.
    m_documentOpen = m_targetOpen = m_lineOpen = m_pageUsed = false;
    m_failure = Status::success();
}

void Printer::setFontName(const QString& name) {
    m_style.fontName = name;
}
void Printer::setFontSize(double points) {
    m_style.fontSize = points;
}
void Printer::setFontBold(bool on) {
    m_style.bold = on;
}
void Printer::setFontItalic(bool on) {
    m_style.italic = on;
}
void Printer::setFontUnderline(bool on) {
    m_style.underline = on;
}

double Printer::columnX(int column) {
    // Column 1 is the left edge, and zero or negative columns also map there; column 3 starts at 2
    // * ColumnWidthTwips.
    return (std::max(column, 1) - 1) * ColumnWidthTwips;
}

QString Printer::numberText(float number) {
    return floatText(number);
}

double Printer::lineHeight() const {
    return QFontMetricsF(twipFont(m_style)).lineSpacing();
}

bool Printer::ensureDocument() {
    if (!m_documentOpen) {
        // Marked open even when beginDocument fails, so later output does not retry and is skipped
        // until endDocument reports the failure.
        m_documentOpen = true;
        m_pageUsed = false;
        m_failure = m_target->beginDocument();
        m_targetOpen = m_failure.ok();
    }
    return m_failure.ok();
}

void Printer::print(std::initializer_list<PrintItem> items) {
    for (const PrintItem& item : items) {
        printItem(item);
    }
}

void Printer::printLine(std::initializer_list<PrintItem> items) {
    print(items);
    endLine();
}

void Printer::printItem(const PrintItem& item) {
    const auto& value = item.value();
    if (const auto* stop = std::get_if<ColumnStop>(&value)) {
        moveToColumn(stop->column);
    } else if (const auto* number = std::get_if<float>(&value)) {
        printText(numberText(*number));
    } else {
        printText(std::get<QString>(value));
    }
}

void Printer::printText(const QString& text) {
    if (!ensureDocument()) {
        return;
    }
    if (!m_lineOpen) {
        // Checked only at a line's first output, so one line is never split across pages.
        breakPageIfFull(lineHeight());
    }
    m_lineOpen = true;
    // Empty text still opens the line, so endLine then moves down one line.
    if (text.isEmpty()) {
        return;
    }
    m_target->drawText(text, m_style, QPointF(m_x, m_y));
    m_x += QFontMetricsF(twipFont(m_style)).horizontalAdvance(text);
    m_pageUsed = true;
}

void Printer::moveToColumn(int column) {
    const double x = columnX(column);
    // Example: with m_x at 3000 and the stop at 2000, the text moves on by one space's width.
    if (x >= m_x) {
        m_x = x;
    } else {
        // Already past the column: keep the text apart by one blank instead of overprinting.
        m_x += QFontMetricsF(twipFont(m_style)).horizontalAdvance(QLatin1Char(' '));
    }
    m_lineOpen = true;
}

void Printer::endLine() {
    m_y += lineHeight();
    m_x = 0;
    m_lineOpen = false;
}

// Output that would run past the bottom margin continues at the top of a new page.
void Printer::breakPageIfFull(double height) {
    // Example: m_y 16000 with a 240 twip line gives 16240, beyond 16838 - 720 = 16118, so a page
    // starts; an unused page is never broken.
    if (m_pageUsed && m_y + height > A4HeightTwips - PageMarginTwips) {
        startPage();
        m_y = PageMarginTwips;
    }
}

void Printer::startPage() {
    if (const Status started = m_target->newPage(); !started.ok()) {
        m_failure = started;
    }
    // Cleared even when newPage failed; the failure stays in m_failure.
    m_pageUsed = false;
}

void Printer::newPage() {
    const bool wasOpen = m_documentOpen;
    if (!ensureDocument()) {
        return;
    }
    // A document opened by this call already stands on a fresh page.
    if (wasOpen) {
        startPage();
    }
    // An explicit new page starts at the top edge, while a break continues at the top margin.
    m_x = 0;
    m_y = 0;
    m_lineOpen = false;
}

void Printer::printWindow(QWidget& window) {
    if (!ensureDocument()) {
        return;
    }
    // Lay the window out as showing it would, without showing it.
    window.ensurePolished();
    if (QLayout* layout = window.layout()) {
        layout->activate();
    }
    const QSizeF natural(window.width() * TwipsPerPixel, window.height() * TwipsPerPixel);
    // A window of no size prints nothing and leaves the cursor where it was.
    if (natural.isEmpty()) {
        return;
    }
    breakPageIfFull(natural.height());
    // Clamps a negative m_y to the top edge.
    const double top = std::max(m_y, 0.0);
    const double roomWidth = A4WidthTwips - 2 * PageMarginTwips;
    const double roomHeight = A4HeightTwips - PageMarginTwips - top;
    // Never enlarges; shrinks to the margins' width and the height left below top, e.g. an 800 px
    // wide window (12000 twips) scales by 10466 / 12000, about 0.872.
    const double scale =
        std::min({1.0, roomWidth / natural.width(), std::max(roomHeight, 0.0) / natural.height()});
    const QSizeF size = natural * scale;
    // Centred across the paper's full width.
    const QRectF area(QPointF((A4WidthTwips - size.width()) / 2, top), size);
    m_target->drawWindow(window, area);
    m_pageUsed = true;
    m_x = 0;
    m_y = area.bottom();
    m_lineOpen = false;
}

void Printer::printRichText(const QTextDocument& document) {
    if (!ensureDocument()) {
        return;
    }
    // Rich text starts on a fresh page unless the current page is still empty.
    if (m_pageUsed) {
        startPage();
    }
    if (const Status drawn = m_target->drawRichText(document); !drawn.ok()) {
        m_failure = drawn;
    }
    // Later output starts on a page of its own.
    m_pageUsed = true;
    m_x = 0;
    // m_y at the page's bottom makes the next line or window break to a new page.
    m_y = A4HeightTwips;
    m_lineOpen = false;
}

Status Printer::endDocument() {
    Status result = m_failure;
    m_documentFile.clear();
    // A failed document is aborted and yields the stored failure; a target that never opened needs
    // neither call.
    if (m_targetOpen && !result.ok()) {
        m_target->abortDocument();
    } else if (m_targetOpen) {
        result = m_target->endDocument();
        if (result.ok()) {
            // The file name is kept only for a document that ended well.
            m_documentFile = m_target->documentFile();
        }
    }
    m_documentOpen = m_targetOpen = m_lineOpen = m_pageUsed = false;
    m_failure = Status::success();
    m_x = 0;
    m_y = 0;
    return result;
}

} // namespace qb
