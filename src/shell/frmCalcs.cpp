/*
 * Shows the calculations page in a rich-text view and prints it. Load records whether the page was
 * shown, and Print refuses when it was not. Otherwise Print sends the selection, or the whole
 * page, to the shared printer and ends the document. It then reports either the failure or where
 * the printout went.
 */
#include "frmCalcs.h"

#include "PrintoutNotice.h"
#include "ProgramPage.h"
#include "ProgramState.h"
#include "ShowMessage.h"

#include <ModalSeam.h>
#include <MousePointer.h>
#include <Printer.h>

frmCalcs::frmCalcs() : Form(QStringLiteral("frmCalcs"), qb::FormStyle::Dialog, 9000, 6585) {
    qb::makeTitleStrip(Label1);
    cmdClose.setFontSpec(qb::FontSpec{QStringLiteral("MS Sans Serif"), 9.75, true});
    cmdPrint.setBold(true);
    connect(&cmdClose, &qb::CommandButton::Click, this, &frmCalcs::cmdClose_Click);
    connect(&cmdPrint, &qb::CommandButton::Click, this, &frmCalcs::cmdPrint_Click);
}

void frmCalcs::Form_Load() {
    qb::BusyPointer busy;
    centre();
    // When loading fails, the view holds the error text. The flag keeps that text from being
    // printed as if it were the page.
    m_pageShown =
        showProgramPage(RichTextBox1, QStringLiteral("/HelpFile/Calcs.rtf"), Label1.Caption());
    RichTextBox1.setBackColor(qb::sysWindowBackground);
}

void frmCalcs::PrintCalcs() {
    qb::BusyPointer busy;
    // With no selection the whole page prints.
    RichTextBox1.printSelection(qb::Printer::instance());
}

void frmCalcs::cmdPrint_Click() {
    if (!m_pageShown) {
        showMessage(QStringLiteral("The calculations page could not be shown, so nothing was "
                                   "printed."),
                    qb::mbExclamation, Label1.Caption());
        return;
    }
    qb::BusyPointer busy;
    PrintCalcs();
    qb::Printer& printer = qb::Printer::instance();
    const qb::Status printed = printer.endDocument();
    // The pointer returns to normal before either box, since each box waits for the user.
    busy.done();
    if (!printed.ok()) {
        showMessage(printed.errorText(), qb::mbExclamation, QStringLiteral("Printing Failed"));
    } else {
        tellWherePrintoutWent(printer, Label1.Caption());
    }
}

void frmCalcs::cmdClose_Click() {
    Unload();
}
