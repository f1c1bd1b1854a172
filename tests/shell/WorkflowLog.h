#pragma once

#include <Workflow.h>

#include <QStringList>

namespace qb::testing {

// The workflow while the log lives, in place of the main window's: what the windows asked of
// it, in order, as "confirmed Concentrations", "cancelled ChemicalProperties" or
// "focus Results".
class WorkflowLog : public Workflow {
public:
    WorkflowLog();
    ~WorkflowLog() override;

    const QStringList& calls() const { return m_calls; }

    void stepConfirmed(WorkflowStep step) override;
    void stepCancelled(WorkflowStep step) override;
    void moveFocusTo(WorkflowButton button) override;

private:
    QStringList m_calls;
};

} // namespace qb::testing
