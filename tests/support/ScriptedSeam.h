#pragma once

#include "ModalSeam.h"
#include "MousePointer.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace qb::testing {

struct MsgBoxCall {
    QString prompt;
    int style = 0;
    QString title;
    MousePointer pointer = MousePointer::Default; // as the box came up
};

// Replaces the modal seam for one test with a script of steps taken in order: answer the next
// message box, act on the next modal window, answer the next save-file dialog. A box, window
// or dialog the script does not expect fails the test, as does a step left unused.
class ScriptedSeam : public ModalSeam {
public:
    ScriptedSeam();
    ~ScriptedSeam() override;
    ScriptedSeam(const ScriptedSeam&) = delete;
    ScriptedSeam& operator=(const ScriptedSeam&) = delete;

    void answerMsgBox(int answer);
    // The next message box comes on the screen as the program shows it; `inspect` gets it once
    // it is up, then its default button is pressed.
    void showMsgBoxOnScreen(std::function<void(const QWidget& box)> inspect);
    // The action gets the window while it is shown modally and has to close it (a button
    // that hides or unloads it); a window still open afterwards fails the test.
    void actOnModal(const QString& formName, std::function<void(Form&)> action);
    void answerSaveFile(SaveFileAnswer answer);

    // Every message box shown so far, answered or not.
    const QList<MsgBoxCall>& msgBoxes() const { return m_msgBoxes; }
    // The object names of the modal windows shown so far.
    const QStringList& modalsShown() const { return m_modals; }

    void showModal(Form& form) override;
    int msgBox(const QString& prompt, int style, const QString& title) override;
    SaveFileAnswer saveFile(const SaveFileRequest& request) override;

private:
    enum class Kind { MsgBox, Modal, SaveFile };
    struct Step {
        Kind kind;
        int answer = 0;
        QString formName;
        std::function<void(Form&)> action;
        SaveFileAnswer saveAnswer;
        std::function<void(const QWidget&)> inspectBox; // set: the box comes on the screen
    };
    bool takeStep(Kind kind, const QString& what, Step& step);

    ModalSeam* m_previous = nullptr;
    QList<Step> m_steps;
    QList<MsgBoxCall> m_msgBoxes;
    QStringList m_modals;
};

} // namespace qb::testing
