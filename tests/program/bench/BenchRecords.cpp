#include "BenchProgram.h"
#include "ChemicalStep.h"
#include "GeneratedTables.h"
#include "GuiActions.h"
#include "StepCosts.h"

#include <QStringList>
#include <optional>

namespace {

using namespace qb::testing;

const QString Added = QStringLiteral("Benchmark Chemical");
const QStringList Boxes = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text18", "Text6"};

void typeChemical(frmChemProp& dialog, const QString& name, const QString& temperature) {
    typeInto(dialog, QStringLiteral("cboChemName"), name);
    const QStringList values = {"123.4", temperature, "1000", "10", "2", "0.1", "5000"};
    for (qsizetype i = 0; i < Boxes.size(); ++i) {
        typeInto(dialog, Boxes[i], values[i]);
    }
}

// The steps of one round of the user's record operations on a chemical not stored before,
// each from the press of a button until the window that follows is up (a dialog of the chain,
// or the property dialog refreshed with its events handled):
//   save_new       Save of the new name -> "Database Addition"
//   add_ok         its Add -> the property dialog refreshed, the new row shown
//   save_differs   Save with one value changed -> the database message dialog
//   change_choice  its Change -> "Database Change"
//   change_ok      its Change -> the property dialog refreshed
//   save_same      Save of the same values, the name in another letter case -> the box
//                  "Cannot Save Current Chemical" answered
//   delete         Delete -> "Database Deletion"
//   delete_ok      its Delete -> the property dialog refreshed, the first row shown
// The round leaves the table as it found it.
class RecordRound {
public:
    RecordRound(bench::ChemicalStep& step, frmChemProp& dialog, bench::StepTotals& totals)
        : m_seam(step.seam()), m_dialog(dialog), m_totals(totals),
          m_listed(dialog.cboChemName.ListCount()) {}

    bool run() {
        typeChemical(m_dialog, Added, QStringLiteral("25"));
        confirmed("cmdSave", "save_new", "add_ok");
        if (m_dialog.cboChemName.Text() != Added || m_dialog.Text2.Text() != "25") {
            return false;
        }
        typeInto(m_dialog, QStringLiteral("Text2"), QStringLiteral("30"));
        m_seam.actOnModal(QStringLiteral("frmDBMessage"), [this](qb::Form& message) {
            m_totals.add("save_differs", m_meter->elapsed());
            m_meter.emplace();
            click(message, QStringLiteral("cmdDBMess1"));
        });
        confirmed("cmdSave", "change_choice", "change_ok");
        if (m_dialog.Text2.Text() != "30") {
            return false;
        }
        typeInto(m_dialog, QStringLiteral("cboChemName"), Added.toLower());
        m_seam.answerMsgBox(qb::mbOK);
        m_meter.emplace();
        click(m_dialog, QStringLiteral("cmdSave"));
        bench::settle();
        m_totals.add("save_same", m_meter->elapsed());
        if (m_seam.msgBoxes().isEmpty() ||
            m_seam.msgBoxes().back().title != "Cannot Save Current Chemical") {
            return false;
        }
        confirmed("cmdDelete", "delete", "delete_ok");
        return m_dialog.cboChemName.Text() != Added && m_dialog.cboChemName.ListCount() == m_listed;
    }

private:
    // Presses the button; the confirmation dialog that comes at the end of the chain is timed
    // as `shown` from the last mark, its action button as `done` until the property dialog is
    // refreshed.
    void confirmed(const char* button, const char* shown, const char* done) {
        m_seam.actOnModal(QStringLiteral("frmDatabaseOp"), [this, shown](qb::Form& confirmation) {
            m_totals.add(shown, m_meter->elapsed());
            m_meter.emplace();
            click(confirmation, QStringLiteral("cmdDB_OK"));
        });
        m_meter.emplace();
        click(m_dialog, QString::fromLatin1(button));
        bench::settle();
        m_totals.add(done, m_meter->elapsed());
    }

    qb::testing::ScriptedSeam& m_seam;
    frmChemProp& m_dialog;
    bench::StepTotals& m_totals;
    std::optional<bench::StepMeter> m_meter;
    const int m_listed;
};

void BM_RecordOperations(benchmark::State& state) {
    const int rows = int(state.range(0));
    bench::StepTotals totals;
    bench::ChemicalStep step(bench::generatedTable(rows));
    step.open([&](frmChemProp& dialog) {
        RecordRound round(step, dialog, totals);
        for (auto _ : state) {
            const bool done = round.run();
            state.SetIterationTime(totals.takeIterationSeconds());
            if (!done || bench::actionsFailed()) {
                state.SkipWithError("a record operation did not end as it should");
                break;
            }
        }
    });
    totals.report(state, rows);
}
BENCHMARK(BM_RecordOperations)->Apply(bench::overStepSizes);

} // namespace
