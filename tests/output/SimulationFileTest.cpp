/*
 * Checks the saved simulation file built from the known simulation, as bytes and as cells.
 * knownFileBytes formats the current state with prog() and the current date and time texts. Each
 * test makes its own KnownSimulation before editing the identity, comments or names through sim().
 * The tests compare with the golden file byte for byte or line by line, and check that characters
 * outside the code page become question marks and control characters become blanks. They also read
 * the file back through readWithPythonCsv for texts that hold commas, quotes and line breaks, and
 * check that texts starting like a formula gain a leading apostrophe.
 */
#include "SimulationFile.h"

#include "KnownSimulation.h"
#include "NumberText.h"
#include "WholeFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray knownFileBytes() {
    return simulationFileBytes(sim(), prog(), qb::currentDateTimeTexts());
}

// The golden file's cells line by line, as a CSV reader gives them (its texts hold no comma).
QList<QStringList> goldenFileCells() {
    // A blank line becomes an empty list rather than one empty cell, as a CSV reader returns an
    // empty record for it.
    QList<QStringList> cells;
    for (const QString& line : goldenFileLines()) {
        cells.append(line.isEmpty() ? QStringList() : line.split(QLatin1Char(',')));
    }
    return cells;
}

TEST(SimulationFile, KnownSimulationMatchesTheGoldenFileByteForByte) {
    KnownSimulation known;
    const QByteArray expected = goldenFileBytes();
    // The test stops on an empty golden file, since an empty expectation could not show the output
    // is right.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(knownFileBytes().toStdString(), expected.toStdString());
}

TEST(SimulationFile, WithoutCommentsTheCommentLineAndItsEmptyLineAreLeftOut) {
    KnownSimulation known;
    sim().identity.SimComments.clear();
    QStringList expected = goldenFileLines();
    // Removing two entries at index 4 drops the comments line and the empty line after it, leaving
    // 143 of the full file's 145 lines.
    expected.remove(4, 2);
    const QStringList lines = simulationFileLines(sim(), prog(), qb::currentDateTimeTexts());
    EXPECT_EQ(lines.size(), 143);
    EXPECT_EQ(lines, expected);
    // The file ends with CR LF after its last line. That line's value cell is taken as everything
    // after its first comma.
    EXPECT_TRUE(knownFileBytes().endsWith("Sediment Losses and Transfer," +
                                          lines.last().section(',', 1).toLatin1() + "\r\n"));
}

TEST(SimulationFile, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    KnownSimulation known;
    // The alpha has no byte in the code page and becomes "?". The e with accent is written as the
    // single byte 0xE9, and the degree sign of the temperature unit as 0xB0.
    sim().chem.ChemName = QStringLiteral("\u03b1-HCH");
    sim().env.EnvName = QStringLiteral("Lac L\u00e9man");
    const QByteArray bytes = knownFileBytes();
    EXPECT_TRUE(bytes.contains("\r\nCHEMICAL NAME:,?-HCH\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nENVIRONMENT NAME:,Lac L\xe9man\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nData Temperature,25,\xb0"
                               "C,"));
    // Only the chemical name is reported; the accented letter in the environment name had a byte
    // of its own.
    EXPECT_EQ(cellsWithReplacedCharacters(sim()), QStringList{"Chemical Name"});
}

TEST(SimulationFile, TheCellsWithReplacedCharactersAreNamedInTheFilesOrder) {
    KnownSimulation known;
    // The known simulation needs no replacements. The chemical name's own "?" is not counted, so
    // only the three cells holding characters outside the code page are named, in the file's line
    // order.
    EXPECT_TRUE(cellsWithReplacedCharacters(sim()).isEmpty());
    const QString emoji = QString::fromUcs4(U"\U0001F30A", 1);
    sim().identity.SimulationID = QStringLiteral("\u05d0\u05d2\u05dd");
    sim().identity.SimComments = QStringLiteral("Tide ") + emoji;
    sim().chem.ChemName = QStringLiteral("Benzene?");
    sim().env.EnvName = QStringLiteral("\u0628\u062d\u064a\u0631\u0629");
    EXPECT_EQ(cellsWithReplacedCharacters(sim()),
              (QStringList{"Simulation ID", "Comments", "Environment Name"}));
}

// An escape, a bell or another control character would reach a terminal or a reader raw;
// each is written as one blank, and tab and the quoted line breaks stay.
TEST(SimulationFile, ControlCharactersInTextCellsAreWrittenAsBlanks) {
    KnownSimulation known;
    sim().identity.SimulationID = QStringLiteral("Run\x1b[2J 7\a");
    sim().identity.SimComments = QStringLiteral("one\ttwo\r\nthree") + QChar(0x7f);
    sim().chem.ChemName = QString(QChar(0)) + QStringLiteral("Benzene");
    sim().env.EnvName =
        QStringLiteral("Lake") + QChar(0x85) + QStringLiteral("North") + QChar(0x9b);
    const QByteArray bytes = knownFileBytes();
    // ESC, BEL, DEL, NUL and the codes 0x85 and 0x9B each become one blank. The comment cell keeps
    // its tab and CR LF and is quoted because it holds a line break.
    EXPECT_TRUE(bytes.contains("\r\nSimulation ID:,Run [2J 7 \r\n"));
    EXPECT_TRUE(bytes.contains("\r\nAddition Description/Comments:,\"one\ttwo\r\nthree \"\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nCHEMICAL NAME:, Benzene\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nENVIRONMENT NAME:,Lake North \r\n"));
    // Every byte of the whole file is checked, so no control character other than tab, CR and LF
    // can appear in any cell.
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        const bool control = code < 0x20 || code == 0x7f;
        EXPECT_TRUE(!control || byte == '\t' || byte == '\r' || byte == '\n') << int(code);
    }
    EXPECT_TRUE(cellsWithReplacedCharacters(sim()).isEmpty()) << "blanks replace nothing";
}

struct TextCase {
    const char* label;
    QString id, comments, chemName, envName;
};

class SimulationFileReadBack : public ::testing::TestWithParam<TextCase> {};

// An independent reader sees every line with the cells of the golden file, the texts
// whole, whatever commas, quotes and line breaks they hold.
TEST_P(SimulationFileReadBack, PythonCsvReadsTheExpectedCellsOnEveryLine) {
    KnownSimulation known;
    const TextCase& c = GetParam();
    sim().identity.SimulationID = c.id;
    sim().identity.SimComments = c.comments;
    sim().chem.ChemName = c.chemName;
    sim().env.EnvName = c.envName;

    // Zero-based lines of the full golden file: 3 is the identifier, 4 the comments, 8 the
    // chemical name and 9 the environment name. The cells are set before the removal, so the
    // indices still refer to the full file; with no comments, the two lines from index 4 then go.
    QList<QStringList> expected = goldenFileCells();
    expected[3][1] = c.id;
    expected[4][1] = c.comments;
    expected[8][1] = c.chemName;
    expected[9][1] = c.envName;
    if (c.comments.isEmpty()) {
        expected.remove(4, 2);
    }

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Sim1.csv"));
    const qb::Status written = qb::writeWholeFile(path, knownFileBytes());
    ASSERT_TRUE(written.ok()) << written.errorText().toStdString();

    const QList<QStringList> records = readWithPythonCsv(path);
    ASSERT_EQ(records.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(records[i], expected[i]) << "line " << i + 1;
    }
}

// The Plain case has no comments, so the shorter file is read back too. The Empty case uses a lone
// quote and a lone comma as names, both of which must be quoted to come back whole.
INSTANTIATE_TEST_SUITE_P(
    Texts, SimulationFileReadBack,
    ::testing::Values(TextCase{"Plain", QStringLiteral("Lake study 7"), QString(),
                               QStringLiteral("Benzene"), QStringLiteral("Generic Lake")},
                      TextCase{"Commas", QStringLiteral("Run 3, revised"),
                               QStringLiteral("First line, with a comma\r\nsecond line"),
                               QStringLiteral("1,4-Dichlorobenzene"),
                               QStringLiteral("Lake, north basin")},
                      TextCase{"Quotes", QStringLiteral("The \"best\" run"),
                               QStringLiteral("\"Quoted\" from the start"),
                               QStringLiteral("p,p'-DDT"),
                               QStringLiteral("Methyl \"tert\"-butyl lake")},
                      TextCase{"Empty", QString(), QStringLiteral("Only comments"),
                               QStringLiteral("\""), QStringLiteral(",")}),
    [](const ::testing::TestParamInfo<TextCase>& param) { return std::string(param.param.label); });

// Uses EXPECT rather than ASSERT because the function returns a value. The temporary folder is
// deleted on return, so the file is read back before that.
QList<QStringList> writtenAndReadBack() {
    QTemporaryDir folder;
    EXPECT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Sim1.csv"));
    const qb::Status written = qb::writeWholeFile(path, knownFileBytes());
    EXPECT_TRUE(written.ok()) << written.errorText().toStdString();
    return readWithPythonCsv(path);
}

struct GuardCase {
    const char* label;
    QString typed;
    QString written; // the cell as a spreadsheet reads it
};

class SimulationFileFormulaGuard : public ::testing::TestWithParam<GuardCase> {};

// Every text from the user or a database that begins like a formula gets an apostrophe in
// front, in the identity, the comments and both names; every other cell stays as it was.
TEST_P(SimulationFileFormulaGuard, ATextBeginningLikeAFormulaIsWrittenWithAnApostrophe) {
    KnownSimulation known;
    const GuardCase& c = GetParam();
    sim().identity.SimulationID = c.typed;
    sim().identity.SimComments = c.typed;
    sim().chem.ChemName = c.typed;
    sim().env.EnvName = c.typed;
    QList<QStringList> expected = goldenFileCells();
    for (const int line : {3, 4, 8, 9}) {
        expected[line][1] = c.written;
    }
    const QList<QStringList> records = writtenAndReadBack();
    ASSERT_EQ(records.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(records[i], expected[i]) << "line " << i + 1;
    }
}

// The apostrophe is added when the text starts with =, +, -, @, a tab or a carriage return. A sign
// further inside, or a text that already starts with an apostrophe, is written unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, SimulationFileFormulaGuard,
    ::testing::Values(GuardCase{"Equals", QStringLiteral("=1+1"), QStringLiteral("'=1+1")},
                      GuardCase{"Plus", QStringLiteral("+41 61"), QStringLiteral("'+41 61")},
                      GuardCase{"Minus", QStringLiteral("-2+3"), QStringLiteral("'-2+3")},
                      GuardCase{"At", QStringLiteral("@SUM(A1)"), QStringLiteral("'@SUM(A1)")},
                      GuardCase{"Tab", QStringLiteral("\t=1"), QStringLiteral("'\t=1")},
                      GuardCase{"CarriageReturn", QStringLiteral("\r=1"), QStringLiteral("'\r=1")},
                      GuardCase{"Inside", QStringLiteral("Lake=1"), QStringLiteral("Lake=1")},
                      GuardCase{"Apostrophe", QStringLiteral("'=1"), QStringLiteral("'=1")}),
    [](const ::testing::TestParamInfo<GuardCase>& param) {
        return std::string(param.param.label);
    });

// Opened in a spreadsheet, the saved simulation runs nothing: a cell that begins with "=",
// "+", "-" or "@" is a number or the file's own "-".
TEST(SimulationFile, AFormulaAsIdentifierOrChemicalNameBeginsNoTextCell) {
    KnownSimulation known;
    sim().identity.SimulationID = QStringLiteral("=1+1");
    sim().chem.ChemName = QStringLiteral("@SUM(A1)");
    const QList<QStringList> records = writtenAndReadBack();
    ASSERT_EQ(records.size(), 145);
    EXPECT_EQ(records[3], QStringList({"Simulation ID:", "'=1+1"}));
    EXPECT_EQ(records[8], QStringList({"CHEMICAL NAME:", "'@SUM(A1)"}));
    for (qsizetype line = 0; line < records.size(); ++line) {
        for (const QString& text : records[line]) {
            // Across all 145 lines, any cell that starts with a formula sign must be a number or
            // the lone "-" the file writes itself.
            if (!text.isEmpty() && QStringLiteral("=+-@").contains(text.front())) {
                EXPECT_TRUE(qb::isNumeric(text) || text == QLatin1String("-"))
                    << "line " << line + 1 << ": " << text.toStdString();
            }
        }
    }
}

} // namespace
