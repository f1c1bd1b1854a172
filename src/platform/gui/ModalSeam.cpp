/*
 * Routes every message box, modal form and save-file dialog through one replaceable ModalSeam, so
 * tests can answer them without a screen. The free functions MsgBox, showModal and
 * showSaveFileDialog ask modalSeam(), which is the installed seam if there is one and otherwise
 * the function-static ScreenSeam. ScreenSeam builds a QMessageBox from a numeric style: icon bits,
 * button set and default button each come from their own bits. Each box is owned by the top modal
 * window, gets an arrow pointer over the hourglass, and is widened last so that the texts and icon
 * already set cannot rebuild its layout afterwards.
 */
#include "ModalSeam.h"

#include "Form.h"
#include "LineBreaks.h"
#include "MousePointer.h"
#include "MsgBoxWidth.h"
#include "ProgramFiles.h"
#include "SaveFileDialog.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPointer>

namespace qb {

namespace {

QMessageBox::Icon iconFor(int style) {
    // The mask keeps only the icon bits (16 to 64), so button and default-button bits never change
    // the icon.
    switch (style & 0x70) {
    case mbCritical:
        return QMessageBox::Critical;
    case mbQuestion:
        return QMessageBox::Question;
    case mbExclamation:
        return QMessageBox::Warning;
    case mbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The program's own information mark, where it can be read; otherwise the box keeps the
// toolkit's.
void useProgramIcon(QMessageBox& box, int style) {
    if ((style & 0x70) != mbInformation) {
        return;
    }
    // A missing file or an unreadable image leaves a null pixmap, and the toolkit's icon stays.
    const FoundFile file = findProgramFile(QStringLiteral("\\Images\\W95Info.ico"));
    const QPixmap mark = file.ok ? QPixmap(file.path) : QPixmap();
    if (!mark.isNull()) {
        box.setIconPixmap(mark);
    }
}

// Pairs a Qt button with the number MsgBox returns when the user clicks it.
struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
};

QList<ButtonAnswer> buttonsFor(int style) {
    // Only the low three bits choose the set; any value not listed, including mbOKOnly, gives a
    // single OK.
    switch (style & 0x7) {
    case mbOKCancel:
        return {{QMessageBox::Ok, mbOK}, {QMessageBox::Cancel, mbCancel}};
    case 2:
        return {{QMessageBox::Abort, 3}, {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}};
    case 3:
        return {
            {QMessageBox::Yes, mbYes}, {QMessageBox::No, mbNo}, {QMessageBox::Cancel, mbCancel}};
    case mbYesNo:
        return {{QMessageBox::Yes, mbYes}, {QMessageBox::No, mbNo}};
    case 5:
        return {{QMessageBox::Retry, 4}, {QMessageBox::Cancel, mbCancel}};
    default:
        return {{QMessageBox::Ok, mbOK}};
    }
}

// The window a box belongs to, which it opens centred over: the modal window on top, which the
// window manager may not have made the active one yet.
QWidget* boxOwner() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : QApplication::activeWindow();
}

class ScreenSeam : public ModalSeam {
public:
    void showModal(Form& form) override {
        Form::runModal(form, [](Form& shown) { shown.waitWhileShown(); });
    }

    int msgBox(const QString& prompt, int style, const QString& title) override {
        const QList<ButtonAnswer> buttons = buttonsFor(style);
        QMessageBox box(iconFor(style), title, normalizeLineBreaks(prompt), QMessageBox::NoButton,
                        boxOwner());
        useProgramIcon(box, style);
        for (const ButtonAnswer& b : buttons) {
            box.addButton(b.button);
        }
        // Bits 8 and 9 pick the default button and are clamped to the last button: 0x104 (Yes/No,
        // default 1) defaults to No, and 0x204 also gives No.
        const int defaultIndex = std::min<int>((style >> 8) & 0x3, buttons.size() - 1);
        box.setDefaultButton(buttons.at(defaultIndex).button);
        // Esc and the close box give Cancel where there is one, else the only button.
        for (const ButtonAnswer& b : buttons) {
            // With two buttons and no Cancel, as in Yes/No, no escape button is set.
            if (b.answer == mbCancel || buttons.size() == 1) {
                box.setEscapeButton(box.button(b.button));
            }
        }
        box.setWindowModality(Qt::ApplicationModal);
        // The normal arrow over the box while the program shows the hourglass.
        const bool arrow = mousePointer() == MousePointer::Hourglass;
        if (arrow) {
            // This pushes onto Qt's override stack over the wait cursor, so the restore after exec
            // brings the hourglass back.
            QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        }
        // Called after the icon, buttons and default are set, since setting them rebuilds the
        // box's layout.
        widenToFit(box);
        box.exec();
        if (arrow) {
            QGuiApplication::restoreOverrideCursor();
        }
        QAbstractButton* clicked = box.clickedButton();
        for (const ButtonAnswer& b : buttons) {
            if (clicked == box.button(b.button)) {
                return b.answer;
            }
        }
        // When no listed button was clicked, a one-button box answers with that button and any
        // other box answers mbCancel.
        return buttons.size() == 1 ? buttons.front().answer : mbCancel;
    }

    SaveFileAnswer saveFile(const SaveFileRequest& request) override {
        SaveFileDialog dialog(boxOwner(), request.title, request.folder, request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
        // The request asks for confirmation, while Qt's option suppresses it, hence the negation.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        dialog.selectFile(request.fileName);
        // A cancelled dialog or an empty selection gives the default answer: not accepted, empty
        // path.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return SaveFileAnswer{};
        }
        return SaveFileAnswer{true, dialog.selectedFiles().front()};
    }
};

// Null means no script is installed and the screen seam answers.
ModalSeam* s_installed = nullptr;

} // namespace

ModalSeam& screenSeam() {
    // Built on first use and kept until the program ends.
    static ScreenSeam seam;
    return seam;
}

ModalSeam& modalSeam() {
    return s_installed != nullptr ? *s_installed : screenSeam();
}

ModalSeam* installModalSeam(ModalSeam* seam) {
    ModalSeam* previous = s_installed;
    s_installed = seam;
    // The caller keeps the returned seam to put it back afterwards.
    return previous;
}

int MsgBox(const QString& prompt, int style, const QString& title) {
    return modalSeam().msgBox(prompt, style, title);
}

void showModal(Form& form) {
    modalSeam().showModal(form);
}

SaveFileAnswer showSaveFileDialog(const SaveFileRequest& request) {
    return modalSeam().saveFile(request);
}

} // namespace qb
