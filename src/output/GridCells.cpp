/*
 * Holds the helpers the grid loaders share: a cell is addressed by selecting its row and column
 * and then writing, and row heights and sums are formed for display.
 */
#include "GridCells.h"

#include "FormatForDisplay.h"
#include "NumberText.h"

void writeCell(qb::Grid& grid, int row, int col, const QString& text) {
    grid.setRow(row);
    grid.setCol(col);
    grid.setText(text);
}

void writeBoldCell(qb::Grid& grid, int row, int col, const QString& text) {
    grid.setRow(row);
    grid.setCol(col);
    // The bold setting applies to the selected cell, so it must come after the selection and
    // before the text.
    grid.setCellFontBold(true);
    grid.setText(text);
}

void writeCells(qb::Grid& grid, int row, std::initializer_list<QString> texts, int firstCol) {
    int col = firstCol;
    for (const QString& text : texts) {
        writeCell(grid, row, col++, text);
    }
}

int rowsHeight(const qb::Grid& grid) {
    return grid.RowHeight(0) * grid.Rows();
}

QString shownSum(std::initializer_list<float> members) {
    // Summing in double and rounding once avoids the float rounding after each addition; with 1e38
    // and 1e38 the double total 2e38 does not fit a float.
    double total = 0;
    for (float member : members) {
        total += member;
    }
    if (const auto rounded = qb::roundToFloat(total)) {
        return FormatForDisplay(*rounded);
    }
    // Two members near the float limit: show the sum as it is rather than fail.
    return FormatForDisplay(total);
}
