#pragma once

#include "DateTimeText.h"
#include "ProgramState.h"
#include "SimulationState.h"
#include "Status.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The simulation as a comma-separated file: heading, identity, inputs, parameters and results,
// in the printed report's order, numbers and their units in cells of their own.

// The lines of the file without their line ends: 145, or 143 when there are no comments.
// A text value holding a comma, a double quote or a line break is quoted, inner quotes doubled;
// the identity's and the names' texts that begin with "=", "+", "-", "@", a tab or a carriage
// return begin with an apostrophe, so that no spreadsheet takes them for a formula.
QStringList simulationFileLines(const SimulationState& state, const ProgramState& program,
                                const qb::DateTimeTexts& saved);

// The whole file: every line ended CR LF, the last too, in Windows-1252 ("?" for a character
// the code page cannot hold).
QByteArray simulationFileBytes(const SimulationState& state, const ProgramState& program,
                               const qb::DateTimeTexts& saved);

// Writes the bytes to a temporary file beside the target and renames it over the target only
// once complete, so a failure leaves any earlier file as it was.
[[nodiscard]] qb::Status writeSimulationFile(const QString& path, const QByteArray& bytes);
