/*
 * Supplies the environment side of the shared record-dialog fixture. It names which forms,
 * buttons, name fields and confirmation labels the environment dialogs use, and how the model's
 * environment name is read. It also provides helpers that open the properties window and read or
 * type its name and value boxes in the table's column order.
 */
#include "EnvFixture.h"

#include "EnvRecords.h"

#include <SimulationState.h>
#include <WindowRegistry.h>

const Side& envSide() {
    // Built on the first call. The eighteen confirmation labels are listed in EnvBoxes order, so
    // the nth label shows the nth value box.
    static const Side side{
        "Environment",
        envRecords,
        QStringLiteral("frmEnvProp"),
        QStringLiteral("cmdEP_OK"),
        QStringLiteral("frmEnvDbMessage"),
        QStringLiteral("Text1"),
        QStringLiteral("frmDbOpEnv"),
        QStringLiteral("Label27"),
        {"Label28", "Label29", "Label30", "Label38", "Label31", "Label32", "Label33", "Label34",
         "Label46", "Label39", "Label40", "Label41", "Label35", "Label36", "Label37", "Label42",
         "Label43", "Label44"},
        [] { return sim().env.EnvName; },
        EnvBoxes,
    };
    return side;
}

frmEnvProp& EnvTest::envProp() {
    frmEnvProp& w = qb::form<frmEnvProp>();
    w.Show();
    return w;
}

QStringList EnvTest::shownTexts(QWidget& w, const QString& nameBox) {
    return textsOf(w, nameBox, EnvBoxes);
}

void EnvTest::typeTexts(QWidget& w, const QString& nameBox, const QStringList& texts) {
    qb::testing::typeInto(w, nameBox, texts.value(0));
    typeValuesInto(w, EnvBoxes, texts.mid(1));
}
