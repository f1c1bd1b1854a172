#pragma once

// The steps of one simulation on the main window, in their order.
enum class WorkflowStep {
    SimulationId,
    ChemicalProperties,
    EnvironmentalProperties,
    Concentrations
};

// The main window's buttons that the output views and the print dialog hand the focus to as
// they close, along the focus chain.
enum class WorkflowButton { EnvironmentalParameters, Results, Diagram, Display, SaveToFile };

// The main window's workflow as the windows it opens move it when they close: the steps' marks
// and buttons and the focus chain. The main window is the workflow from its creation on; the
// other windows reach it only through this.
class Workflow {
public:
    Workflow() = default;
    Workflow(const Workflow&) = delete;
    Workflow& operator=(const Workflow&) = delete;
    virtual ~Workflow() = default;

    // OK of a step: its check mark shows, the next step's button is enabled and takes the focus.
    virtual void stepConfirmed(WorkflowStep step) = 0;
    // Cancel of a step: the focus goes to the next step's button only when the step was
    // confirmed before.
    virtual void stepCancelled(WorkflowStep step) = 0;
    // The focus moves on to that button.
    virtual void moveFocusTo(WorkflowButton button) = 0;
};

// The workflow in use; a window that moves it is open only while there is one.
Workflow& workflow();
// The workflow from now on.
void setWorkflow(Workflow& workflow);
// A workflow going away: none is in use afterwards, unless another one has taken its place.
void leaveWorkflow(const Workflow& workflow);
