/*
 * Prepares the simulation the golden file was made from, and reads files for comparison. The
 * constructor fills the shared simulation and program state, computes the model and fixes the
 * clock, and the destructor gives the system clock back. The free functions return the golden
 * CSV's bytes and lines, and parse any CSV through Python's csv module.
 */
#include "KnownSimulation.h"

#include "CalculateModel.h"
#include "Cp1252.h"
#include "DateTimeText.h"
#include "FileBytes.h"
#include "ModelCases.h"
#include "ProgramState.h"
#include "SimulationState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

KnownSimulation::KnownSimulation() {
    SimulationState& state = sim();
    setBenzene(state);
    setGenericLake(state);
    setDesignConcentrations(state);
    state.identity.SimulationID = QStringLiteral("Lake study 7");
    state.identity.SimComments = QStringLiteral("Design concentrations in the generic lake");
    // The model is computed only after all inputs and the identity are set. A failure is reported
    // with the model's error, but the setup carries on.
    const ModelResult result = CalculateModel();
    EXPECT_TRUE(result.ok()) << result.error().toStdString();

    ProgramState& program = prog();
    program.info.VersionText = QStringLiteral("Version 2.00");
    program.units.DegSign = QChar(176);
    program.units.Sup2Sign = QChar(178);
    program.units.Sup3Sign = QChar(179);
    program.units.MicroSign = QChar(181);
    // The fixed clock gives the date and time labels a known text.
    qb::setClockForTests([] { return QDateTime(QDate(2026, 12, 15), QTime(14, 5, 9)); });
}

KnownSimulation::~KnownSimulation() {
    // An empty function puts the system clock back.
    qb::setClockForTests({});
}

QByteArray goldenFileBytes() {
    return qb::testing::fileBytes(QStringLiteral(QB_OUTPUT_GOLDEN_DIR "/SimulationFile.csv"));
}

QStringList goldenFileLines() {
    // The text is decoded from Windows-1252 and split on CRLF. Because the file ends with a CRLF,
    // the split leaves one empty last element.
    QStringList lines = qb::fromCp1252(goldenFileBytes()).split(QStringLiteral("\r\n"));
    lines.removeLast(); // after the last line end
    return lines;
}

QList<QStringList> readWithPythonCsv(const QString& path) {
    static const char* const script =
        "import csv, json, sys\n"
        "with open(sys.argv[1], newline='', encoding='cp1252') as f:\n"
        "    json.dump(list(csv.reader(f)), sys.stdout)\n";
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(script), path});
    // Waits up to 30 seconds. A timeout, a missing interpreter or a nonzero exit fails the test
    // and returns no records.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        ADD_FAILURE() << "python3 failed: " << python.readAllStandardError().toStdString();
        return {};
    }
    QList<QStringList> records;
    for (const QJsonValue& record :
         QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue& cell : record.toArray()) {
            cells.append(cell.toString());
        }
        records.append(cells);
    }
    return records;
}
