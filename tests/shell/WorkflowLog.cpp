/*
 * Records as text each call the windows make on the workflow while the log exists: the constructor
 * installs it with setWorkflow and the destructor removes it with leaveWorkflow, so the log's
 * lifetime bounds what it sees. Each entry is a verb followed by the step's or button's name.
 */
#include "WorkflowLog.h"

namespace qb::testing {

namespace {

QString nameOf(WorkflowStep step) {
    // The names follow the enumerators' order, since the value indexes the table.
    static const char* const names[] = {"SimulationId", "ChemicalProperties",
                                        "EnvironmentalProperties", "Concentrations"};
    return QString::fromLatin1(names[static_cast<int>(step)]);
}

QString nameOf(WorkflowButton button) {
    static const char* const names[] = {"EnvironmentalParameters", "Results", "Diagram", "Display",
                                        "SaveToFile"};
    return QString::fromLatin1(names[static_cast<int>(button)]);
}

} // namespace

WorkflowLog::WorkflowLog() {
    setWorkflow(*this);
}

WorkflowLog::~WorkflowLog() {
    leaveWorkflow(*this);
}

void WorkflowLog::stepConfirmed(WorkflowStep step) {
    m_calls.append(QStringLiteral("confirmed ") + nameOf(step));
}

void WorkflowLog::stepCancelled(WorkflowStep step) {
    m_calls.append(QStringLiteral("cancelled ") + nameOf(step));
}

void WorkflowLog::moveFocusTo(WorkflowButton button) {
    m_calls.append(QStringLiteral("focus ") + nameOf(button));
}

} // namespace qb::testing
