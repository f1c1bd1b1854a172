/*
 * Sets up and tears down the printing tests, and turns what the recording print target received
 * into readable lines. SetUp resets both states, runs start-up, builds the known simulation,
 * copies its names into the two property dialogs' name boxes and installs a RecordingPrintTarget.
 * printedLines walks the recorded items in order: it joins texts at one height into a line and
 * turns the vertical gaps between lines into counted empty lines.
 */
#include "PrintFixture.h"

#include "GuiActions.h"
#include "Printer.h"
#include "ProgInitialize.h"
#include "ProgramState.h"
#include "SimulationState.h"
#include "WindowRegistry.h"
#include "frmChemProp.h"
#include "frmEnvProp.h"

#include <QFontMetricsF>
#include <cmath>

void PrintTest::SetUp() {
    // Both states are reset before anything else, so no earlier test leaves values behind.
    prog() = ProgramState{};
    sim() = SimulationState{};
    // Start-up values first; the known simulation then sets its own.
    startUp();
    known = std::make_unique<KnownSimulation>();
    // The views and the diagram read names from these boxes, so the boxes are filled from the
    // known simulation.
    qb::form<frmChemProp>().cboChemName.setText(sim().chem.ChemName);
    qb::form<frmEnvProp>().cboEnvName.setText(sim().env.EnvName);
    auto recording = std::make_unique<qb::RecordingPrintTarget>();
    printed = recording.get();
    // The Printer takes ownership of the target. printed stays valid only while the Printer keeps
    // this target.
    qb::Printer::instance().setTarget(std::move(recording));
}

void PrintTest::TearDown() {
    // Forms are unloaded and their events run before the known simulation is destroyed.
    qb::WindowRegistry::unloadAll();
    qb::testing::processEvents();
    known.reset();
}

void PrintTest::startUp() {
    ProgInitialize();
}

namespace {

// The y position, in twips, where the first line of each page is expected.
constexpr double PageTop = 1000;
// Half a twip. Positions closer than this count as the same line, or as an exact fit of empty
// lines.
constexpr double Tolerance = 0.5;

double lineHeight(double points) {
    qb::TextStyle style{QStringLiteral("Arial")};
    style.fontSize = points;
    return QFontMetricsF(qb::twipFont(style)).lineSpacing();
}

QString token(const qb::RecordedPrint& item) {
    QString text = item.text;
    if (item.style.italic) {
        // Italic wraps the text in slashes first and underline then adds underscores, so an italic
        // underlined "a" becomes "_/a/_".
        text = QStringLiteral("/%1/").arg(text);
    }
    if (item.style.underline) {
        text = QStringLiteral("_%1_").arg(text);
    }
    // The x position is matched within 0.01 twips against columns 1 to 130. A match is tagged
    // "@column", and a text at any other x is returned without a tag.
    for (int column = 1; column <= 130; ++column) {
        if (std::abs(qb::Printer::columnX(column) - item.position.x()) < 0.01) {
            return QStringLiteral("@%1 %2").arg(column).arg(text);
        }
    }
    return text;
}

// The empty lines between two printed lines: up to two at 12 points (they follow the
// 12-point lines), the rest at 10.
QStringList emptyLinesIn(double gap, int page) {
    const QString empty = QStringLiteral("p%1 (%2pt)").arg(page);
    // Tries 0, 1 and then 2 lines at 12 points, filling the rest with whole 10-point lines. The
    // first split within Tolerance wins. When no split fits, the raw gap in twips is reported
    // instead.
    for (int at12 = 0; at12 <= 2; ++at12) {
        const double rest = gap - at12 * lineHeight(12);
        const double at10 = std::round(rest / lineHeight(10));
        if (at10 >= 0 && std::abs(rest - at10 * lineHeight(10)) < Tolerance) {
            QStringList lines;
            for (int i = 0; i < at12; ++i) {
                lines << empty.arg(12);
            }
            for (int i = 0; i < at10; ++i) {
                lines << empty.arg(10);
            }
            return lines;
        }
    }
    return {QStringLiteral("p%1 (gap of %2 twips)").arg(page).arg(gap)};
}

} // namespace

QStringList printedLines(const qb::RecordingPrintTarget& target) {
    QStringList lines;
    int page = 1;
    double nextY = PageTop;
    double lineY = -1;
    for (const qb::RecordedPrint& item : target.items()) {
        switch (item.kind) {
        case qb::RecordedPrint::Kind::Text:
            // A text within Tolerance of the current line's y joins that line after a bar, and no
            // empty lines are added.
            if (std::abs(item.position.y() - lineY) < Tolerance) {
                lines.last() += QStringLiteral("|") + token(item);
                break;
            }
            // The gap from the end of the previous line to this text becomes empty lines. nextY
            // then moves down by this text's line height.
            lines << emptyLinesIn(item.position.y() - nextY, page);
            lineY = item.position.y();
            nextY = lineY + lineHeight(item.style.fontSize);
            lines << QStringLiteral("p%1 %2pt: %3")
                         .arg(page)
                         .arg(item.style.fontSize)
                         .arg(token(item));
            break;
        case qb::RecordedPrint::Kind::NewPage:
            lines << QStringLiteral("new page");
            ++page;
            nextY = PageTop;
            lineY = -1;
            break;
        case qb::RecordedPrint::Kind::Window:
            lines << QStringLiteral("window at y %1, %2 x %3")
                         .arg(item.area.top())
                         .arg(item.area.width())
                         .arg(item.area.height());
            break;
        case qb::RecordedPrint::Kind::RichText:
            lines << QStringLiteral("rich text");
            break;
        case qb::RecordedPrint::Kind::DocumentEnd:
        case qb::RecordedPrint::Kind::DocumentAbort:
            lines << (item.kind == qb::RecordedPrint::Kind::DocumentEnd
                          ? QStringLiteral("end of document")
                          : QStringLiteral("document thrown away"));
            // Both the end and the abort start a new document on page 1 at the page top.
            page = 1;
            nextY = PageTop;
            lineY = -1;
            break;
        }
    }
    return lines;
}
