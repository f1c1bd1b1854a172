/*
 * Prints the report through the shared printer instance. Each helper sets x to the line start,
 * sets any font style it needs, prints, and resets that style, so the next line starts plain.
 */
#include "ReportLine.h"

#include "FormatForDisplay.h"

namespace report {

qb::Printer& printer() {
    return qb::Printer::instance();
}

QString fmt(float value) {
    return FormatForDisplay(value);
}

// No line end is printed, so the caller can continue on the same line.
void startLine(std::initializer_list<qb::PrintItem> items) {
    printer().setCurrentX(LineStartX);
    printer().print(items);
}

void italicLine(std::initializer_list<qb::PrintItem> items) {
    printer().setFontItalic(true);
    printer().printLine(items);
    // Italics are switched off after the line, so later lines are not italic.
    printer().setFontItalic(false);
}

void textLine(std::initializer_list<qb::PrintItem> items) {
    printer().setCurrentX(LineStartX);
    printer().printLine(items);
}

void emptyLines(int count) {
    for (int line = 0; line < count; ++line) {
        printer().printLine();
    }
}

void underlinedHeading(const QString& heading) {
    printer().setCurrentX(LineStartX);
    printer().setFontUnderline(true);
    printer().printLine({heading});
    printer().setFontUnderline(false);
}

void sectionHeading(const QString& heading) {
    // A 12-point heading is followed by an empty line, and the size then returns to 10 points for
    // body text.
    printer().setFontSize(12);
    textLine({heading});
    printer().printLine();
    printer().setFontSize(10);
}

void pageBreak() {
    // After a new page the position is set to the line start and the page top, since the report
    // uses them as the start of each page.
    printer().newPage();
    printer().setCurrentX(LineStartX);
    printer().setCurrentY(PageTopY);
}

void tableLine(const QString& caption, std::span<const int> columns, std::span<const Cell> cells) {
    // Each cell needs its own column stop; extra stops are left unused.
    Q_ASSERT(cells.size() <= columns.size());
    printer().setCurrentX(LineStartX);
    if (!caption.isEmpty()) {
        printer().print({caption});
    }
    bool lastItalic = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        // The stop is italic only if this cell and the one before are both italic, so a run of
        // input values stays italic through the gap.
        printer().setFontItalic(lastItalic && cell.italic);
        printer().print({qb::ColumnStop{columns[i]}});
        // The cell's own style is set after the stop, so the value and its unit print in it.
        printer().setFontItalic(cell.italic);
        printer().print({cell.value});
        if (!cell.unit.isEmpty()) {
            printer().print({cell.unit});
        }
        lastItalic = cell.italic;
    }
    // Italics are cleared before the line ends, whatever the last cell was.
    printer().setFontItalic(false);
    printer().printLine();
}

void tableLine(const QString& caption, std::span<const int> columns,
               std::initializer_list<Cell> cells) {
    tableLine(caption, columns, std::span<const Cell>(cells.begin(), cells.size()));
}

} // namespace report
