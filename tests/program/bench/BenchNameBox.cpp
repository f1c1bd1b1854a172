#include "BenchProgram.h"
#include "ChemicalStep.h"
#include "GeneratedTables.h"
#include "GuiActions.h"
#include "StepCosts.h"

#include <QApplication>

namespace {

using namespace qb::testing;

// The name box with the focus, as the user clicks into it.
bool focusNameBox(frmChemProp& dialog) {
    if (!activate(dialog)) {
        return false;
    }
    dialog.cboChemName.setFocus(Qt::OtherFocusReason);
    bench::settle();
    return focusedName() == QLatin1String("cboChemName");
}

// A drop-down list is up: it is the application's popup window.
bool listShown() {
    return QApplication::activePopupWidget() != nullptr;
}

bool showsLastEntry(const qb::ComboBox& names) {
    return names.ListCount() > 0 && names.Text() == names.List(names.ListCount() - 1);
}

// The last entry picked through the drop-down, as the user reaches the end of a long list.
bool pickLastEntry(frmChemProp& dialog) {
    keyOnFocus(Qt::Key_F4);
    bench::settle();
    if (!listShown()) {
        return false;
    }
    keyOnFocus(Qt::Key_End);
    keyOnFocus(Qt::Key_Return);
    bench::settle();
    return !listShown() && showsLastEntry(dialog.cboChemName);
}

// One pick with the Down arrow in the name box, from the last entry but one to the last, each
// time after an Up that is not timed. The file stays unchanged between the picks.
void BM_PickByDownArrow(benchmark::State& state) {
    const int rows = int(state.range(0));
    bench::StepTotals totals;
    bench::ChemicalStep step(bench::generatedTable(rows));
    step.open([&](frmChemProp& dialog) {
        if (!focusNameBox(dialog) || !pickLastEntry(dialog)) {
            state.SkipWithError("the last entry of the name list could not be picked");
            return;
        }
        for (auto _ : state) {
            keyOnFocus(Qt::Key_Up);
            bench::settle();
            const QString before = dialog.Text1.Text();
            const bench::StepMeter meter;
            keyOnFocus(Qt::Key_Down);
            bench::settle();
            totals.add("pick", meter.elapsed());
            state.SetIterationTime(totals.takeIterationSeconds());
            if (!showsLastEntry(dialog.cboChemName) || dialog.Text1.Text() == before) {
                state.SkipWithError("the Down arrow did not show the last row");
                break;
            }
        }
    });
    totals.report(state, rows);
}
BENCHMARK(BM_PickByDownArrow)->Apply(bench::overStepSizes);

// F4 in the name box of a dialog just opened until its drop-down list is shown: the list's
// first showing, which lays out the names filled in at Load. Esc closes it again.
void BM_DropDown(benchmark::State& state) {
    const int rows = int(state.range(0));
    bench::StepTotals totals;
    for (auto _ : state) {
        bench::ChemicalStep step(bench::generatedTable(rows));
        step.open([&](frmChemProp& dialog) {
            if (!focusNameBox(dialog)) {
                state.SkipWithError("the name box could not be focused");
                return;
            }
            const bench::StepMeter meter;
            keyOnFocus(Qt::Key_F4);
            bench::settle();
            totals.add("drop_down", meter.elapsed());
            const bool shown = listShown();
            keyOnFocus(Qt::Key_Escape);
            bench::settle();
            if (!shown || listShown()) {
                state.SkipWithError("F4 and Esc did not show and close the list");
            }
        });
        state.SetIterationTime(totals.takeIterationSeconds());
    }
    totals.report(state, rows);
}
BENCHMARK(BM_DropDown)->Apply(bench::overStepSizes);

} // namespace
