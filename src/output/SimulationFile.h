#pragma once

#include "DateTimeText.h"
#include "ProgramState.h"
#include "SimulationState.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The simulation as a comma-separated file: heading, identity, inputs, parameters and results,
// in the printed report's order, numbers and their units in cells of their own.

// The lines of the file without their line ends: 145, or 143 when there are no comments.
// A text value holding a comma, a double quote or a line break is quoted, inner quotes doubled;
// the identity's and the names' texts that begin with "=", "+", "-", "@", a tab or a carriage
// return begin with an apostrophe, so that no spreadsheet takes them for a formula. Their other
// control characters (all but tab, carriage return and line feed) are written as blanks.
QStringList simulationFileLines(const SimulationState& state, const ProgramState& program,
                                const qb::DateTimeTexts& saved);

// The whole file: every line ended CR LF, the last too, in Windows-1252 ("?" for a character
// the code page cannot hold).
QByteArray simulationFileBytes(const SimulationState& state, const ProgramState& program,
                               const qb::DateTimeTexts& saved);

// The names of the text cells, in the file's order, that hold characters the code page cannot,
// so that the file has "?" in their place.
QStringList cellsWithReplacedCharacters(const SimulationState& state);
