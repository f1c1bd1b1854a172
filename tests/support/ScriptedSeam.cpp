/*
 * Stands in for the program's modal seam during one test: it installs itself on construction and
 * puts the previous seam back on destruction. It answers each message box, modal window and
 * save-file dialog from a queue of steps taken front first. Each override records the call, then
 * takeStep checks that the front step is of the same kind. A mismatch or an empty queue fails the
 * test and gives a neutral answer. Steps still queued at destruction each fail the test.
 */
#include "ScriptedSeam.h"

#include "Form.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace qb::testing {

namespace {

// Indexed by Kind's order (MsgBox, Modal, SaveFile), so a new Kind needs its name at the same
// place here.
const char* kindName(int kind) {
    static const char* const names[] = {"message box", "modal window", "save-file dialog"};
    return names[kind];
}

} // namespace

// The seam that installModalSeam hands back is kept in m_previous and reinstalled by the
// destructor.
ScriptedSeam::ScriptedSeam() : m_previous(installModalSeam(this)) {}

ScriptedSeam::~ScriptedSeam() {
    installModalSeam(m_previous);
    // Each unused step is reported with its form name, which is empty for box and dialog steps.
    for (const Step& step : m_steps) {
        ADD_FAILURE() << "scripted " << kindName(static_cast<int>(step.kind))
                      << " never came: " << step.formName.toStdString();
    }
}

void ScriptedSeam::answerMsgBox(int answer) {
    m_steps.append(Step{Kind::MsgBox, answer, {}, {}, {}, {}});
}

void ScriptedSeam::showMsgBoxOnScreen(std::function<void(const QWidget& box)> inspect) {
    m_steps.append(Step{Kind::MsgBox, 0, {}, {}, {}, std::move(inspect)});
}

void ScriptedSeam::actOnModal(const QString& formName, std::function<void(Form&)> action) {
    m_steps.append(Step{Kind::Modal, 0, formName, std::move(action), {}, {}});
}

void ScriptedSeam::answerSaveFile(SaveFileAnswer answer) {
    m_steps.append(Step{Kind::SaveFile, 0, {}, {}, std::move(answer), {}});
}

bool ScriptedSeam::takeStep(Kind kind, const QString& what, Step& step) {
    // Only the front step is compared; on a mismatch it stays queued, so it is reported again by
    // the next call or by the destructor.
    if (m_steps.isEmpty() || m_steps.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << kindName(static_cast<int>(kind)) << ": "
                      << what.toStdString()
                      << (m_steps.isEmpty()
                              ? std::string(" (script empty)")
                              : std::string(" (script expects a ") +
                                    kindName(static_cast<int>(m_steps.front().kind)) + ")");
        return false;
    }
    step = m_steps.takeFirst();
    return true;
}

void ScriptedSeam::showModal(Form& form) {
    // Recorded before the script check, so modalsShown lists unexpected windows too.
    m_modals.append(form.objectName());
    Step step;
    const bool scripted = takeStep(Kind::Modal, form.objectName(), step);
    if (scripted) {
        EXPECT_EQ(step.formName.toStdString(), form.objectName().toStdString())
            << "a different modal window came";
    }
    // The callback first processes pending events; for an unscripted window it does nothing more.
    Form::runModal(form, [&](Form& shown) {
        QCoreApplication::processEvents();
        if (!scripted) {
            return;
        }
        // The script's clicks may unload the window and run its deferred deletion.
        const QPointer<Form> guard(&shown);
        step.action(shown);
        // The window counts as closed when it was deleted, unloaded or hidden.
        if (guard && !guard->isUnloaded() && guard->isVisible()) {
            ADD_FAILURE() << "modal window " << guard->objectName().toStdString()
                          << " still open after its script";
        }
    });
}

int ScriptedSeam::msgBox(const QString& prompt, int style, const QString& title) {
    // The pointer shape is recorded as the box is asked for, before any answer.
    m_msgBoxes.append(MsgBoxCall{prompt, style, title, mousePointer()});
    Step step;
    if (!takeStep(Kind::MsgBox, title + QStringLiteral(": ") + prompt, step)) {
        // mbOK is the fallback for an unscripted box; takeStep has already failed the test.
        return mbOK;
    }
    if (step.inspectBox) {
        // The zero-delay timer runs once events are processed while the on-screen box is up.
        // Pressing the box's default button closes it, so the answer is that button's.
        QTimer::singleShot(0, [inspect = step.inspectBox] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                ADD_FAILURE() << "no message box is up";
                return;
            }
            inspect(*box);
            box->defaultButton()->click();
        });
        return screenSeam().msgBox(prompt, style, title);
    }
    return step.answer;
}

SaveFileAnswer ScriptedSeam::saveFile(const SaveFileRequest& request) {
    Step step;
    if (!takeStep(Kind::SaveFile, request.title, step)) {
        // An unscripted dialog gets a default-constructed SaveFileAnswer.
        return SaveFileAnswer{};
    }
    return step.saveAnswer;
}

} // namespace qb::testing
