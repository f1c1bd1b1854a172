#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Benzene in the generic lake at the design concentrations, computed, with an identity, the
// version and the unit characters, and the clock fixed at 2026-12-15 14:05:09: the simulation of
// the golden file. The destructor gives the system clock back.
class KnownSimulation {
public:
    KnownSimulation();
    ~KnownSimulation();
    KnownSimulation(const KnownSimulation&) = delete;
    KnownSimulation& operator=(const KnownSimulation&) = delete;
};

// The golden file's bytes and its lines without their line ends.
QByteArray goldenFileBytes();
QStringList goldenFileLines();

// The file as Python's csv module reads it (Windows-1252): one list of cells a record; an empty
// line is a record without cells. Fails the test when the reader does not run.
QList<QStringList> readWithPythonCsv(const QString& path);
