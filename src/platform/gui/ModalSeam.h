#pragma once

#include <QString>

namespace qb {

class Form;

// Message-box styles: buttons in the low bits, the icon above them.
inline constexpr int mbOKOnly = 0;
inline constexpr int mbOKCancel = 1;
inline constexpr int mbYesNo = 4;
inline constexpr int mbCritical = 16;
inline constexpr int mbQuestion = 32;
inline constexpr int mbExclamation = 48;
inline constexpr int mbInformation = 64; // the program's own information mark

// Answers.
inline constexpr int mbOK = 1;
inline constexpr int mbCancel = 2;
inline constexpr int mbYes = 6;
inline constexpr int mbNo = 7;

// What the save-file dialog is asked and what it answers.
struct SaveFileRequest {
    QString title;
    QString folder;   // where it opens
    QString fileName; // proposed
    QString filter;   // Qt filter text, e.g. "CSV files (*.csv)"
    QString defaultSuffix;
    bool confirmOverwrite = true;
};
struct SaveFileAnswer {
    bool accepted = false; // false: the user cancelled
    QString path;
};

// Every modal show, message box and save-file dialog of the program passes through one seam.
// The real one runs them on the screen; tests install a script.
class ModalSeam {
public:
    virtual ~ModalSeam() = default;
    // Returns when the window is hidden or destroyed.
    virtual void showModal(Form& form) = 0;
    virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
    virtual SaveFileAnswer saveFile(const SaveFileRequest& request) = 0;
};

ModalSeam& modalSeam();
// The seam that shows everything on the screen, whichever seam is installed.
ModalSeam& screenSeam();
// Installs a seam and returns the one it replaces; nullptr puts the real seam back.
ModalSeam* installModalSeam(ModalSeam* seam);

// The message box: prompt (CR LF or LF CR break lines), style as a number, title.
// Returns the answer (mbOK, mbCancel ...). Modal over the active window.
int MsgBox(const QString& prompt, int style, const QString& title);
void showModal(Form& form);
SaveFileAnswer showSaveFileDialog(const SaveFileRequest& request);

} // namespace qb
