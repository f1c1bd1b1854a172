#pragma once

#include "Grid.h"

#include <QString>
#include <initializer_list>

// What the views' grid loaders share: a cell is written by selecting it and setting its text.
void writeCell(qb::Grid& grid, int row, int col, const QString& text);
void writeBoldCell(qb::Grid& grid, int row, int col, const QString& text);
// The texts into one row, left to right from the first column.
void writeCells(qb::Grid& grid, int row, std::initializer_list<QString> texts, int firstCol = 0);

// The height of every row together, as the grid reports row 0.
int rowsHeight(const qb::Grid& grid);

// A sum the view forms from stored members: added in double precision in the order given,
// rounded once to a 4-byte float, then shown like any member.
QString shownSum(std::initializer_list<float> members);
