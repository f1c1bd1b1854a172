#include "BenchProgram.h"
#include "ChemicalStep.h"
#include "GeneratedTables.h"
#include "GuiActions.h"
#include "StepCosts.h"

#include <Label.h>

namespace {

using namespace qb::testing;

// A name of that length without a space: one word broken into as many lines as it needs.
QString nameOfLength(qsizetype length) {
    return QStringLiteral("Polychlorinated").repeated(length / 15 + 1).left(length);
}

// The name of a new chemical laid out in "Database Addition", which its Save brings up: from the
// name set as its label's caption until the label is drawn, the label cleared before, untimed.
// The dialog's opening is not timed, so that a short name's layout is the anchor of a long one's.
void BM_ConfirmationName(benchmark::State& state) {
    const QString name = nameOfLength(state.range(0));
    bool shown = false;
    bench::ChemicalStep step(bench::generatedTable(bench::ShippedRows));
    step.open([&](frmChemProp& dialog) {
        typeInto(dialog, QStringLiteral("cboChemName"), name);
        step.seam().actOnModal(QStringLiteral("frmDatabaseOp"), [&](qb::Form& confirmation) {
            auto* label = control<qb::Label>(confirmation, QStringLiteral("Label5"));
            shown = label != nullptr && label->Caption() == name;
            for (auto _ : state) {
                if (!shown) {
                    break;
                }
                label->setCaption(QString());
                bench::settle();
                const bench::StepMeter meter;
                label->setCaption(name);
                bench::settle();
                state.SetIterationTime(meter.elapsed().seconds);
            }
            click(confirmation, QStringLiteral("cmdDB_Canc"));
        });
        click(dialog, QStringLiteral("cmdSave"));
        bench::settle();
    });
    if (!shown || bench::actionsFailed()) {
        state.SkipWithError("Save did not show the name in the confirmation");
    }
}
BENCHMARK(BM_ConfirmationName)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(100000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
