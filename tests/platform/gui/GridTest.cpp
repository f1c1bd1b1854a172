/*
 * Tests qb::Grid: sizing in twips, the cell geometry it reports through shownCells, text written
 * into the selected cell, merging of equal headings, per-cell bold, column alignment as drawn,
 * background colour, placement and focus. Each test builds a bare grid, sets its rows, columns and
 * widths through the twip setters, then checks the GridCellView list or a rendered image. The
 * parameterised suites run one body over a table of cases and name each instance after the case's
 * name field through caseName. At 15 twips to the pixel, a 240-twip row is 16 pixels.
 */
#include "Grid.h"

#include "Twips.h"

#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// One grid layout: its row count, its column widths in twips and how far the control is set short
// of its cells.
struct SizingCase {
    const char* name;
    int rows;
    std::vector<int> colWidths;
    int widthShort;  // twips less than the column widths add up to
    int heightShort; // twips less than RowHeight(0) x Rows
};

// The sizes the output views set, and a grid a full 20 twips short both ways.
const SizingCase sizingCases[] = {
    {"compartmentTable", 7, {1900, 1200, 1200, 1200, 1200, 1200}, 10, 10},
    {"systemAmountRow", 1, {1600, 950, 450, 950, 450, 950, 450}, 10, 10},
    {"fugacityTable", 8, {4700, 1250}, 5, 10},
    {"inputConcentrations", 2, {3700, 950, 500}, 0, 0},
    {"transportTable", 11, {2400, 1000, 1000, 400, 1600, 800}, 0, 10},
    {"twentyShort", 13, {1800, 1300, 1300, 1300, 1400}, 20, 20},
};

class GridSizing : public ::testing::TestWithParam<SizingCase> {};

// Every cell, the last row and column too, is as large as its twips give, stays inside the
// control, and holds one line of the grid's font, bold too; the sizes read back as set.
TEST_P(GridSizing, showsEveryCellWholeInsideTheControl) {
    // The control is set short of its cells by at most 20 twips, yet each cell's rect must equal
    // the full cell from its twips, with both edges converted separately so the rounding matches
    // the grid's.
    const SizingCase& c = GetParam();
    qb::Grid grid(nullptr, QStringLiteral("Grid1"), 0, 0);
    grid.setRows(c.rows);
    grid.setCols(static_cast<int>(c.colWidths.size()));
    for (int col = 0; col < grid.Cols(); ++col) {
        grid.setColWidth(col, c.colWidths[col]);
    }
    const int sum = std::accumulate(c.colWidths.begin(), c.colWidths.end(), 0);
    grid.setWidth(static_cast<float>(sum - c.widthShort));
    grid.setHeight(static_cast<float>(grid.RowHeight(0) * grid.Rows() - c.heightShort));
    for (int col = 0; col < grid.Cols(); ++col) {
        EXPECT_EQ(grid.ColWidth(col), c.colWidths[col]);
    }
    EXPECT_EQ(grid.Width(), static_cast<float>(sum - c.widthShort));
    EXPECT_EQ(grid.Height(), static_cast<float>(grid.RowHeight(0) * grid.Rows() - c.heightShort));

    // The text rect must take one line in bold, so bold cells are not clipped.
    QFont bold = grid.font();
    bold.setBold(true);
    const int lineHeight = QFontMetrics(bold).height();
    const QList<qb::GridCellView> cells = grid.shownCells();
    // With no merging shownCells gives one view per cell, rows times columns.
    ASSERT_EQ(cells.size(), grid.Rows() * grid.Cols());
    for (const qb::GridCellView& cell : cells) {
        SCOPED_TRACE(::testing::Message() << "cell " << cell.row << "," << cell.col);
        EXPECT_TRUE(grid.rect().contains(cell.rect));
        const int left = std::accumulate(c.colWidths.begin(), c.colWidths.begin() + cell.col, 0);
        const QRect full(qb::twipsToPixels(left), qb::twipsToPixels(cell.row * 240),
                         qb::twipsToPixels(left + c.colWidths[cell.col]) - qb::twipsToPixels(left),
                         qb::twipsToPixels(240));
        EXPECT_EQ(cell.rect, full);
        EXPECT_GE(cell.textRect.height(), lineHeight);
    }
}

INSTANTIATE_TEST_SUITE_P(OutputViews, GridSizing, ::testing::ValuesIn(sizingCases),
                         caseName<SizingCase>);

// Beyond the 20 twips a grid is as small as set and cuts its last row and column.
TEST(Grid, aGridSetWellShortOfItsCellsCutsThem) {
    // 2400 by 690 twips is 160 by 46 pixels; the last cell starts at column 1's 1500 twips, 100
    // px, and row 2's 480 twips, 32 px, so it keeps 60 of its 100 px width and 14 of its 16 px
    // height.
    qb::Grid grid(nullptr, QStringLiteral("Grid1"), 0, 0);
    grid.setRows(3);
    grid.setCols(2);
    grid.setColWidth(0, 1500);
    grid.setColWidth(1, 1500);
    grid.setWidth(2400);
    grid.setHeight(690);
    EXPECT_EQ(grid.size(), QSize(160, 46));
    const QList<qb::GridCellView> cells = grid.shownCells();
    ASSERT_EQ(cells.size(), 6);
    EXPECT_EQ(cells.last().rect, QRect(100, 32, 60, 14));
}

TEST(Grid, rowHeightFitsTheFixedLayouts) {
    // Rows are 240 twips high from first to last, as the sizing test's cell rects assume.
    qb::Grid grid(nullptr, QStringLiteral("Grid1"), 0, 0);
    grid.setRows(16);
    EXPECT_EQ(grid.RowHeight(0), 240);
    EXPECT_EQ(grid.RowHeight(15), 240);
}

TEST(Grid, newCellsAreEmptyAndTextsLandInTheSelectedCell) {
    // setText writes the cell chosen by setRow and setCol, Text reads the current cell and
    // TextMatrix any cell; the ten cells never written read empty.
    qb::Grid grid(nullptr, QStringLiteral("Grid1"), 0, 0);
    grid.setRows(3);
    grid.setCols(4);
    grid.setRow(2);
    grid.setCol(3);
    grid.setText(QStringLiteral("corner"));
    grid.setRow(0);
    grid.setCol(0);
    grid.setText(QStringLiteral("origin"));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            const bool written = (row == 2 && col == 3) || (row == 0 && col == 0);
            EXPECT_EQ(grid.TextMatrix(row, col).isEmpty(), !written) << row << "," << col;
        }
    }
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("corner"));
    EXPECT_EQ(grid.Text(), QStringLiteral("origin"));
}

// The views step through rows by reading Row back and adding to it.
TEST(Grid, rowReadsBackAsSetAndStepsFromThere) {
    // Row 0 plus steps 2, 1, 2, 2 gives 7; row 11 is one past the last of 11 rows, so Row stays 7.
    qb::Grid grid(nullptr, QStringLiteral("Grid1"), 0, 0);
    grid.setRows(11);
    grid.setCols(6);
    grid.setRow(0);
    for (int step : {2, 1, 2, 2}) {
        grid.setRow(grid.Row() + step);
    }
    EXPECT_EQ(grid.Row(), 7);
    grid.setRow(11); // beyond the last row: ignored
    EXPECT_EQ(grid.Row(), 7);
}

struct MergeCase {
    const char* name;
    int mergeCells;
    bool mergeRow0;
    int expectedSpan; // of cell (0, 0)
};

const MergeCase mergeCases[] = {
    {"mergedRowZero", qb::mergeRestrictAll, true, 2},
    {"rowNotAllowed", qb::mergeRestrictAll, false, 1},
    {"mergingOff", 0, true, 1},
};

class GridMerge : public ::testing::TestWithParam<MergeCase> {};

// Row 0 as the organic-carbon table fills it: equal headings in columns 0 and 1, a lone
// heading in 3, empty 2 and 4; the equal texts of row 1 never merge.
TEST_P(GridMerge, joinsEqualNonEmptyNeighboursOfAMergingRow) {
    // Columns 0 and 1 share the heading, so with restrict-all merging and row 0 allowed they join
    // into one cell of span 2, 2 x 960 / 15 = 128 px wide, and the heading shows once; otherwise
    // it shows twice.
    const MergeCase& c = GetParam();
    qb::Grid grid(nullptr, QStringLiteral("Grid1"), 0, 0);
    grid.setMergeCells(c.mergeCells);
    grid.setRows(3);
    grid.setCols(5);
    grid.setRow(0);
    grid.setMergeRow(0, c.mergeRow0);
    const QString heading = QStringLiteral("Mass Fraction of Organic Carbon");
    for (int col : {0, 1}) {
        grid.setCol(col);
        grid.setText(heading);
    }
    grid.setCol(3);
    grid.setText(QStringLiteral("Organism Lipid Fraction"));
    grid.setRow(1);
    for (int col : {1, 2}) {
        grid.setCol(col);
        grid.setText(QStringLiteral("-"));
    }
    for (int col = 0; col < 5; ++col) {
        grid.setColWidth(col, 960);
    }
    grid.setWidth(4800);
    grid.setHeight(720);

    int headingShown = 0;
    int rowOneItems = 0;
    for (const qb::GridCellView& cell : grid.shownCells()) {
        // Counts the views holding the heading, 3 - span: 1 when merged and 2 when not; row 1's
        // equal "-" texts stay apart, so row 1 has all 5 views.
        headingShown += cell.text == heading ? 1 : 0;
        rowOneItems += cell.row == 1 ? 1 : 0;
        if (cell.row == 0 && cell.col == 0) {
            EXPECT_EQ(cell.colSpan, c.expectedSpan);
            EXPECT_EQ(cell.rect.width(), c.expectedSpan * 960 / 15);
        }
        if (cell.row == 0 && cell.col >= 2) {
            EXPECT_EQ(cell.colSpan, 1) << "column " << cell.col;
        }
    }
    EXPECT_EQ(headingShown, 3 - c.expectedSpan);
    EXPECT_EQ(rowOneItems, 5);
}

INSTANTIATE_TEST_SUITE_P(Settings, GridMerge, ::testing::ValuesIn(mergeCases), caseName<MergeCase>);

TEST(Grid, boldTouchesOnlyTheSelectedCell) {
    qb::Grid grid(nullptr, QStringLiteral("Grid1"), 0, 0);
    grid.setRows(9);
    grid.setCols(2);
    grid.setRow(8);
    grid.setCol(0);
    // setCellFontBold applies to the selected cell (8, 0) only; moving to column 1 and writing
    // leaves that cell normal.
    grid.setCellFontBold(true);
    grid.setText(QStringLiteral("Heading"));
    grid.setCol(1);
    grid.setText(QStringLiteral("value"));
    for (const qb::GridCellView& cell : grid.shownCells()) {
        EXPECT_EQ(cell.bold, cell.row == 8 && cell.col == 0) << cell.row << "," << cell.col;
    }
}

// Horizontal place of the dark pixels drawn inside a cell.
struct Ink {
    int left = -1;
    int right = -1;
};

// Scans column by column; the first dark pixel, grey below 100, marks the column inked and ends
// its scan. left ends as the first inked column and right as the last, and both stay -1 when
// nothing is dark.
Ink inkIn(const QImage& image, const QRect& area) {
    Ink ink;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 100) {
                ink.left = ink.left < 0 ? x : ink.left;
                ink.right = x;
                break;
            }
        }
    }
    return ink;
}

struct AlignmentCase {
    const char* name;
    int alignment; // 0: never set
    bool right;
};

const AlignmentCase alignmentCases[] = {
    {"rightCentred", qb::alignRightCentre, true},
    {"leftCentred", qb::alignLeftCentre, false},
    {"defaultIsLeft", 0, false},
};

class GridAlignment : public ::testing::TestWithParam<AlignmentCase> {};

// Drawn, not just recorded: the text sits against the side the column asks for, and every
// row of the column follows it.
TEST_P(GridAlignment, drawsEveryCellOfTheColumnOnItsSide) {
    // Column 1 is 2400 twips, 160 px, against a short text, so the side it sits on has at most 2
    // px of gap and the other more than 40, in all three rows.
    const AlignmentCase& c = GetParam();
    qb::Grid grid(nullptr, QStringLiteral("Grid1"), 0, 0);
    grid.setRows(3);
    grid.setCols(2);
    grid.setColWidth(0, 900);
    grid.setColWidth(1, 2400);
    grid.setWidth(3300);
    grid.setHeight(720);
    if (c.alignment != 0) {
        grid.setColAlignment(1, c.alignment);
    }
    grid.setCol(1);
    for (int row = 0; row < 3; ++row) {
        grid.setRow(row);
        grid.setText(QStringLiteral("1.23E-04"));
    }
    // The image has the grid's own size, so each cell's textRect can be read in it directly.
    QImage image(grid.size(), QImage::Format_RGB32);
    grid.render(&image);
    for (const qb::GridCellView& cell : grid.shownCells()) {
        if (cell.col != 1) {
            continue;
        }
        const Ink ink = inkIn(image, cell.textRect);
        ASSERT_GE(ink.left, 0) << "row " << cell.row;
        const int gapLeft = ink.left - cell.textRect.left();
        const int gapRight = cell.textRect.right() - ink.right;
        EXPECT_LE(c.right ? gapRight : gapLeft, 2) << "row " << cell.row;
        EXPECT_GT(c.right ? gapLeft : gapRight, 40) << "row " << cell.row;
    }
}

INSTANTIATE_TEST_SUITE_P(Columns, GridAlignment, ::testing::ValuesIn(alignmentCases),
                         caseName<AlignmentCase>);

TEST(Grid, backColourFillsTheCells) {
    // The default grid's first cell must show 0x404000 converted blue-first, (0, 64, 64), at the
    // centre of its text rect.
    qb::Grid grid(nullptr, QStringLiteral("Grid1"), 0, 0);
    grid.setWidth(1920);
    grid.setHeight(480);
    grid.setBackColor(0x404000);
    QImage image(grid.size(), QImage::Format_RGB32);
    grid.render(&image);
    const QRect inside = grid.shownCells().front().textRect;
    EXPECT_EQ(QColor(image.pixel(inside.center())), QColor(0x00, 0x40, 0x40));
}

TEST(Grid, isPlacedInTwipsAndNamed) {
    QWidget page;
    // 1560 and 1200 twips place it at 104, 80 pixels within its parent, 15 twips to the pixel.
    qb::Grid grid(&page, QStringLiteral("Grid4"), 1560, 1200);
    EXPECT_EQ(grid.pos(), QPoint(104, 80));
    EXPECT_EQ(grid.objectName(), QStringLiteral("Grid4"));
}

TEST(Grid, takesNoFocusAndHasNoScrollBars) {
    // No child widgets at all means no scroll bars or other parts are created.
    qb::Grid grid(nullptr, QStringLiteral("Grid1"), 0, 0);
    EXPECT_EQ(grid.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(grid.findChildren<QWidget*>().size(), 0);
}

} // namespace
