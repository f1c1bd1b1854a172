#pragma once

#include "Printer.h"

#include <QString>
#include <initializer_list>
#include <span>

// The printed report's conventions: every text line starts at x 500, entered values are italic,
// sub-headings underlined, and a page break goes on at x 500, y 1000 (twips).
namespace report {

inline constexpr double LineStartX = 500;
inline constexpr double PageTopY = 1000;

qb::Printer& printer();
// The number as the report shows it (the display formatter).
QString fmt(float value);

// Sets x to the line start and prints the items, staying on the line.
void startLine(std::initializer_list<qb::PrintItem> items = {});
// The items in italics, then the end of the line.
void italicLine(std::initializer_list<qb::PrintItem> items);
// A line of its own, from the line start.
void textLine(std::initializer_list<qb::PrintItem> items);
void emptyLines(int count);
// A 10-point sub-heading, underlined, on a line of its own.
void underlinedHeading(const QString& heading);
// A section heading at 12 points with its empty line, then back to 10 points.
void sectionHeading(const QString& heading);
void pageBreak();

// A cell of a table line: its value, the unit printed right after it, and whether it is an
// input value (italic).
struct Cell {
    qb::PrintItem value{QString()};
    QString unit = {};
    bool italic = false;
};

// A table line from the line start: the caption (none on a heading line), then each cell at its
// column stop, the first cell at the first stop. The stop between two italic cells is passed in
// italics, as the run of input values they form.
void tableLine(const QString& caption, std::span<const int> columns, std::span<const Cell> cells);
void tableLine(const QString& caption, std::span<const int> columns,
               std::initializer_list<Cell> cells);

} // namespace report
