#pragma once

#include "Control.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

namespace qb {

// Column alignments the views set; a column left unset keeps the default (left, centred).
inline constexpr int alignLeftCentre = 1;
inline constexpr int alignRightCentre = 7;
// Merge setting that lets the rows allowed by MergeRow join equal neighbours.
inline constexpr int mergeRestrictAll = 4;

// One cell as the grid draws it: merged neighbours come out as one item spanning them.
struct GridCellView {
    int row = 0;
    int col = 0;
    int colSpan = 1;
    QRect rect;     // pixels, clipped to the control
    QRect textRect; // inside the grid lines and the padding
    QString text;
    bool bold = false;
    Qt::Alignment alignment;
};

// Read-only table of texts: every cell ordinary (no fixed header), one row height,
// no scroll bars, no focus. Sizes in twips; the back colour fills the cells.
class Grid : public Control<QWidget> {
public:
    // The size comes from the loaders' setWidth and setHeight.
    Grid(QWidget* parent, const QString& name, int left, int top);

    void setRows(int rows);
    int Rows() const { return m_rows; }
    void setCols(int cols);
    int Cols() const { return m_cols; }

    void setColWidth(int col, int twips);
    int ColWidth(int col) const;
    int RowHeight(int row) const;

    // The sizes as set, in twips. A size at most 20 twips short of the cells it holds is
    // drawn as their full size: the layouts set their grids 10 twips short of the cells.
    void setWidth(float twips);
    float Width() const { return m_widthTwips; }
    void setHeight(float twips);
    float Height() const { return m_heightTwips; }

    void setColAlignment(int col, int alignment);
    int ColAlignment(int col) const;

    void setRow(int row);
    int Row() const { return m_row; }
    void setCol(int col);
    int Col() const { return m_col; }

    // The current cell.
    void setText(const QString& text);
    QString Text() const;
    void setCellFontBold(bool bold);
    bool CellFontBold() const;

    QString TextMatrix(int row, int col) const;

    void setMergeCells(int setting);
    int MergeCells() const { return m_mergeCells; }
    void setMergeRow(int row, bool merge);
    bool MergeRow(int row) const;

    // Exactly what paintEvent draws, in drawing order.
    QList<GridCellView> shownCells() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Cell {
        QString text;
        bool bold = false;
    };

    bool validCell(int row, int col) const;
    Cell& currentCell();
    const Cell* cellAt(int row, int col) const;
    int columnEdge(int col) const;
    int rowEdge(int row) const;
    int joinedCols(int row, int col) const;
    void applySize();

    int m_rows = 0;
    int m_cols = 0;
    QVector<QVector<Cell>> m_cells;
    QVector<int> m_colWidths;
    QVector<int> m_colAlignments;
    QVector<bool> m_mergeRows;
    int m_row = 0;
    int m_col = 0;
    int m_mergeCells = 0;
    float m_widthTwips = 0;
    float m_heightTwips = 0;
};

} // namespace qb
