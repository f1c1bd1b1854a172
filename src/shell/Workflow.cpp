/*
 * Keeps one pointer to the workflow in use. Its owner sets and clears it, and other windows reach
 * it through workflow().
 */
#include "Workflow.h"

#include <QtGlobal>

namespace {

Workflow* current = nullptr;

} // namespace

Workflow& workflow() {
    if (current == nullptr) {
        // Stops the program outright instead of dereferencing a null pointer.
        qFatal("A window moved the workflow while no main window was there.");
    }
    return *current;
}

void setWorkflow(Workflow& workflow) {
    current = &workflow;
}

void leaveWorkflow(const Workflow& workflow) {
    // Clears only when the leaving workflow is the current one, so a replacement that is already
    // set survives.
    if (current == &workflow) {
        current = nullptr;
    }
}
