/*
 * Builds the environment database message dialog on the record-message base, handing it the
 * environment records and its controls.
 */
#include "frmEnvDbMessage.h"

#include "EnvRecords.h"

frmEnvDbMessage::frmEnvDbMessage()
    : RecordMessageForm(QStringLiteral("frmEnvDbMessage"), 7890, 6510, envRecords()) {
    attach({Label1, Image1, Label2, Label3, Frame4, Label6, Label7, Text1, Frame2, Label5, Label4,
            cmdDBMess1, cmdDBMess2, cmdDBMess3, cmdDBMessCanc, cmdDBOpHelp});
}
