/*
 * Builds the chemical duplicate-name dialog on RecordMessageForm, passing chemRecords() and
 * handing every control listed to attach.
 */
#include "frmDBMessage.h"

#include "ChemRecords.h"

frmDBMessage::frmDBMessage()
    : RecordMessageForm(QStringLiteral("frmDBMessage"), 7650, 6330, chemRecords()) {
    attach({Label1, Image1, Label2, Label3, Frame4, Label6, Label7, txtNewChemNm, Frame2, Label5,
            Label4, cmdDBMess1, cmdDBMess2, cmdDBMess3, cmdDBMessCanc, cmdDBOpHelp});
}
