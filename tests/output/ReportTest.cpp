/*
 * Checks the report that the print dialog sends to the fixture's recording printer, line by line,
 * in the printedLines form. printReport sets the dialog's date box, calls PrintSim, ends the
 * document and returns the recorded lines. Tests that need other input edit the simulation state
 * before calling it. The whole report is compared with a golden text file, which the
 * QB_UPDATE_GOLDEN variable rewrites from the current output instead. Parameterised cases check
 * the header's comments and date lines, and separate tests cover an empty identifier and a
 * repeated print.
 */
#include "GuiActions.h"
#include "PrintFixture.h"
#include "Printer.h"
#include "SimulationState.h"
#include "WindowRegistry.h"
#include "frmPrint.h"

#include <QFile>

namespace {

// The macro is joined by string-literal concatenation, so the build must define
// QB_OUTPUT_GOLDEN_DIR as a quoted path.
const QString GoldenReport = QStringLiteral(QB_OUTPUT_GOLDEN_DIR "/Report.txt");

QStringList goldenReportLines() {
    QFile file(GoldenReport);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "cannot read " << GoldenReport.toStdString();
        return {};
    }
    // Splitting text that ends in a newline leaves one empty last entry. It is dropped so the
    // count matches the lines, which the update branch below writes with a trailing newline.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

class ReportTest : public PrintTest {
protected:
    // The report alone, as the print dialog prints it, with the date or without.
    QStringList printReport(bool withDate) {
        frmPrint& dialog = qb::form<frmPrint>();
        dialog.chkDate.setValue(withDate ? 1 : 0);
        dialog.PrintSim();
        // Checked as an expectation rather than an assertion, so a failed end still returns the
        // lines for the caller to compare.
        EXPECT_TRUE(qb::Printer::instance().endDocument().ok());
        return printedLines(*printed);
    }
};

// The whole report of the known simulation: every line's items, columns, sizes, italics and
// underlines, the empty lines and the two page breaks.
TEST_F(ReportTest, KnownSimulationPrintsTheGoldenReport) {
    const QStringList lines = printReport(true);
    // With the variable set, the golden file is rewritten from this run and the test is skipped,
    // so nothing is compared against the file just written.
    if (qEnvironmentVariableIsSet("QB_UPDATE_GOLDEN")) {
        QFile file(GoldenReport);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        GTEST_SKIP() << "golden report written";
    }
    const QStringList golden = goldenReportLines();
    // The sizes are asserted first so the loop never indexes past the golden list. On a mismatch,
    // the whole printout is attached to the message.
    ASSERT_EQ(lines.size(), golden.size()) << lines.join(QLatin1Char('\n')).toStdString();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].toStdString(), golden[i].toStdString()) << "line " << i + 1;
    }
}

struct HeaderCase {
    const char* name;
    const char* comments;
    bool withDate;
    QStringList header; // the lines up to "CHEMICAL NAME:"
};

class ReportHeaderTest : public ReportTest, public ::testing::WithParamInterface<HeaderCase> {};

// Each case sets the comments, prints, and compares every line from the top through the
// chemical-name line, where the header ends.
TEST_P(ReportHeaderTest, CommentsLineAndDateLine) {
    sim().identity.SimComments = QString::fromUtf8(GetParam().comments);
    const QStringList lines = printReport(GetParam().withDate);
    const QStringList expected =
        GetParam().header + QStringList{QStringLiteral("p1 12pt: CHEMICAL NAME:|@40 /Benzene/")};
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
}

const QStringList Top{
    QStringLiteral("p1 14pt: Quellbed Model"),
    QStringLiteral("p1 10pt: Version 2.00"),
    QStringLiteral("p1 10pt: /Input values are in italics./"),
    QStringLiteral("p1 (10pt)"),
    QStringLiteral("p1 10pt: Simulation ID:  |/Lake study 7/"),
};
const QString DateLine = QStringLiteral("p1 10pt: Date:  2026-12-15|@45 Time:  14:05:09");
const QString EmptyLine = QStringLiteral("p1 (10pt)");

// Blank-only comments still get their line, so whitespace is told apart from empty. Without the
// date, an empty line takes the date line's place, so the header keeps the same length as in the
// case with no comments and a date. The lambda turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportHeaderTest,
    ::testing::Values(
        HeaderCase{"CommentsAndDate", "Design concentrations", true,
                   Top + QStringList{QStringLiteral("p1 10pt: Addition Description/Comments:  "
                                                    "|/Design concentrations/"),
                                     DateLine, EmptyLine}},
        HeaderCase{"NoCommentsNoLine", "", true, Top + QStringList{DateLine, EmptyLine}},
        HeaderCase{"BlanksAreComments", "  ", true,
                   Top +
                       QStringList{QStringLiteral("p1 10pt: Addition Description/Comments:  |/  /"),
                                   DateLine, EmptyLine}},
        HeaderCase{"NoDateAnEmptyLine", "", false, Top + QStringList{EmptyLine, EmptyLine}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Index 4 is the fifth line, the identifier line of Top; the caption stays with nothing after it.
TEST_F(ReportTest, EmptyIdentifierKeepsItsCaption) {
    sim().identity.SimulationID.clear();
    const QStringList lines = printReport(true);
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[4], QStringLiteral("p1 10pt: Simulation ID:  "));
}

// The second print goes to the same recorder, so its lines follow the first run's. Comparing that
// tail with the first run shows the output repeats exactly. PCW and VFS then stand as spot checks
// that the state was not altered.
TEST_F(ReportTest, PrintingTwiceGivesTheSameReportAndChangesNoState) {
    const QStringList first = printReport(true);
    const SimulationState before = sim();
    const QStringList both = printReport(true);
    EXPECT_EQ(both.mid(first.size()), first);
    EXPECT_EQ(sim().amounts.PCW, before.amounts.PCW);
    EXPECT_EQ(sim().env.VFS, before.env.VFS);
}

} // namespace
