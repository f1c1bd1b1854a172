/*
 * Keeps a table of cell texts and bold flags, with a width and alignment per column, a merge flag
 * per row, and a current cell that setText and setCellFontBold act on. Changing the rows, the
 * columns, a column width or the set size goes through applySize to resize the control in pixels.
 * shownCells turns the table into pixel rectangles, joining equal neighbours in rows that may
 * merge, and paintEvent draws exactly that list. Setters that take an index warn and do nothing
 * when it is out of range; getters answer 0, an empty text or false.
 */
#include "Grid.h"

#include "Twips.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtGlobal>

#include <numeric>

namespace qb {

namespace {

// Fits the 8.25 pt font with a pixel to spare above and below.
constexpr int rowHeightTwips = 240;
// Width given to each column that setCols adds; existing columns keep theirs.
constexpr int defaultColWidthTwips = 960;
constexpr int textPadding = 2; // pixels between a grid line and the text
const QColor gridLineColour(0xC0, 0xC0, 0xC0);
constexpr double wholeCellSlackTwips = 20;

// Example: cells 1920 twips wide, set 1910, short by 10, so 1920 is drawn; set 1800, short by 120,
// so 1800 is drawn; set 2000 or 1920, short by 0 or less, so the set size is drawn.
int fittedPixels(double setTwips, double cellTwips) {
    const double shortBy = cellTwips - setTwips;
    return twipsToPixels(shortBy > 0 && shortBy <= wholeCellSlackTwips ? cellTwips : setTwips);
}

// Any setting but alignRightCentre, including the default 0 and alignLeftCentre, gives left.
Qt::Alignment alignmentFor(int setting) {
    const Qt::Alignment horizontal = setting == alignRightCentre ? Qt::AlignRight : Qt::AlignLeft;
    return horizontal | Qt::AlignVCenter;
}

} // namespace

// Rows are set before columns, so the first rows start empty and setCols widens them. The set
// width and height stay 0 and are more than 20 twips short of the cells, so the control is 0 by 0
// pixels until setWidth and setHeight run.
Grid::Grid(QWidget* parent, const QString& name, int left, int top)
    : Control<QWidget>(parent, name, Place{left, top, 0, 0}) {
    initBackColor(sysWindowBackground);
    setFocusPolicy(Qt::NoFocus);
    setRows(2);
    setCols(2);
}

// New rows get m_cols empty cells and a merge flag of false.
void Grid::setRows(int rows) {
    m_rows = qMax(0, rows);
    m_cells.resize(m_rows);
    for (auto& line : m_cells) {
        line.resize(m_cols);
    }
    m_mergeRows.resize(m_rows);
    // Example: current row 5, rows set to 3, so it becomes 2. With no rows it becomes 0, which
    // validCell rejects, so setText then does nothing.
    m_row = qMin(m_row, qMax(0, m_rows - 1));
    applySize();
    update();
}

void Grid::setCols(int cols) {
    m_cols = qMax(0, cols);
    for (auto& line : m_cells) {
        line.resize(m_cols);
    }
    // New columns get the default width and alignment 0; shrinking drops the last ones.
    m_colWidths.resize(m_cols, defaultColWidthTwips);
    m_colAlignments.resize(m_cols, 0);
    m_col = qMin(m_col, qMax(0, m_cols - 1));
    applySize();
    update();
}

void Grid::setColWidth(int col, int twips) {
    if (col < 0 || col >= m_cols) {
        qWarning("Grid: column %d out of range", col);
        return;
    }
    m_colWidths[col] = qMax(0, twips);
    applySize();
    update();
}

int Grid::ColWidth(int col) const {
    return col >= 0 && col < m_cols ? m_colWidths[col] : 0;
}

int Grid::RowHeight(int row) const {
    return row >= 0 && row < m_rows ? rowHeightTwips : 0;
}

void Grid::setWidth(float twips) {
    m_widthTwips = twips;
    applySize();
}

void Grid::setHeight(float twips) {
    m_heightTwips = twips;
    applySize();
}

void Grid::applySize() {
    // Example: two columns of 960 twips hold 1920; with a set width of 1910 the control is drawn
    // 1920 twips wide.
    const double cellsWidth = std::accumulate(m_colWidths.begin(), m_colWidths.end(), 0.0);
    resize(fittedPixels(m_widthTwips, cellsWidth),
           fittedPixels(m_heightTwips, static_cast<double>(m_rows) * rowHeightTwips));
}

void Grid::setColAlignment(int col, int alignment) {
    if (col < 0 || col >= m_cols) {
        qWarning("Grid: column %d out of range", col);
        return;
    }
    m_colAlignments[col] = alignment;
    update();
}

int Grid::ColAlignment(int col) const {
    return col >= 0 && col < m_cols ? m_colAlignments[col] : 0;
}

// Only moves the current cell; nothing drawn depends on it, so there is no repaint.
void Grid::setRow(int row) {
    if (row < 0 || row >= m_rows) {
        qWarning("Grid: row %d out of range", row);
        return;
    }
    m_row = row;
}

void Grid::setCol(int col) {
    if (col < 0 || col >= m_cols) {
        qWarning("Grid: column %d out of range", col);
        return;
    }
    m_col = col;
}

bool Grid::validCell(int row, int col) const {
    return row >= 0 && row < m_rows && col >= 0 && col < m_cols;
}

// Not bounds-checked; every caller tests validCell first.
Grid::Cell& Grid::currentCell() {
    return m_cells[m_row][m_col];
}

const Grid::Cell* Grid::cellAt(int row, int col) const {
    return validCell(row, col) ? &m_cells[row][col] : nullptr;
}

void Grid::setText(const QString& text) {
    if (!validCell(m_row, m_col)) {
        return;
    }
    currentCell().text = text;
    update();
}

QString Grid::Text() const {
    return TextMatrix(m_row, m_col);
}

void Grid::setCellFontBold(bool bold) {
    if (!validCell(m_row, m_col)) {
        return;
    }
    currentCell().bold = bold;
    update();
}

bool Grid::CellFontBold() const {
    const Cell* cell = cellAt(m_row, m_col);
    return cell != nullptr && cell->bold;
}

QString Grid::TextMatrix(int row, int col) const {
    const Cell* cell = cellAt(row, col);
    return cell != nullptr ? cell->text : QString();
}

// joinedCols only tests for zero, so any non-zero setting lets merging rows join.
void Grid::setMergeCells(int setting) {
    m_mergeCells = setting;
    update();
}

void Grid::setMergeRow(int row, bool merge) {
    if (row < 0 || row >= m_rows) {
        qWarning("Grid: row %d out of range", row);
        return;
    }
    m_mergeRows[row] = merge;
    update();
}

bool Grid::MergeRow(int row) const {
    return row >= 0 && row < m_rows && m_mergeRows[row];
}

// Edges are rounded from the twip sums, then held inside the control.
int Grid::columnEdge(int col) const {
    // Widths are summed in twips and rounded once, so rounding does not add up across columns.
    // Edges past the control are clipped to its width, so those columns come out zero wide.
    double twips = 0;
    for (int c = 0; c < col; ++c) {
        twips += m_colWidths[c];
    }
    return qMin(twipsToPixels(twips), width());
}

int Grid::rowEdge(int row) const {
    return qMin(twipsToPixels(static_cast<double>(row) * rowHeightTwips), height());
}

// How many columns, from col on, show as one cell: equal, non-empty neighbours of a row
// that may merge.
int Grid::joinedCols(int row, int col) const {
    // Example: a merging row "A", "A", "", "A" gives spans 2, 1, 1, because an empty cell never
    // joins and the last "A" is not next to the first two.
    if (m_mergeCells == 0 || !m_mergeRows[row] || m_cells[row][col].text.isEmpty()) {
        return 1;
    }
    int span = 1;
    while (col + span < m_cols && m_cells[row][col + span].text == m_cells[row][col].text) {
        ++span;
    }
    return span;
}

QList<GridCellView> Grid::shownCells() const {
    QList<GridCellView> cells;
    for (int row = 0; row < m_rows; ++row) {
        const int top = rowEdge(row);
        const int bottom = rowEdge(row + 1);
        // col moves on by the span, so joined columns are not visited again.
        for (int col = 0; col < m_cols;) {
            const int span = joinedCols(row, col);
            const int left = columnEdge(col);
            const int right = columnEdge(col + span);
            // Cells clipped to nothing, past the control's edge, are left out.
            if (right > left && bottom > top) {
                const Cell& cell = m_cells[row][col];
                const QRect area(left, top, right - left, bottom - top);
                cells.append({row, col, span, area, area.adjusted(textPadding, 1, -textPadding, -1),
                              cell.text, cell.bold, alignmentFor(m_colAlignments[col])});
            }
            col += span;
        }
    }
    return cells;
}

void Grid::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QFont normal = font();
    QFont bold = normal;
    bold.setBold(true);
    for (const GridCellView& cell : shownCells()) {
        painter.setPen(gridLineColour);
        // The outline is pulled in by a pixel so it stays inside the cell's own area.
        painter.drawRect(cell.rect.adjusted(0, 0, -1, -1));
        // Empty cells get their grid lines only.
        if (cell.text.isEmpty()) {
            continue;
        }
        painter.setPen(Qt::black);
        painter.setFont(cell.bold ? bold : normal);
        painter.drawText(cell.textRect, static_cast<int>(cell.alignment), cell.text);
    }
}

} // namespace qb
