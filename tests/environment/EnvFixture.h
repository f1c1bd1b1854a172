#pragma once

#include "ProgramState.h"
#include "RecordFixture.h"
#include "SimulationState.h"
#include "WindowRegistry.h"
#include "frmEnvProp.h"

#include <QStringList>

// The environment side of the record dialogs.
const Side& envSide();

// The record dialogs' fixture over the environment side.
class EnvTest : public RecordFixture {
protected:
    const Side& testedSide() const override { return envSide(); }

    // The environment properties dialog, loaded from the copy and shown.
    frmEnvProp& envProp();

    // The name and the 18 values of a window in the table's column order.
    static QStringList shownTexts(QWidget& w, const QString& nameBox);
    // Types the name and the 18 values, in the table's column order.
    static void typeTexts(QWidget& w, const QString& nameBox, const QStringList& texts);

    qb::testing::ScriptedSeam seam;
};

// The value boxes of the environment windows in the table's column order.
inline const QStringList EnvBoxes{"Text5", "Text6",  "Text8",  "Text10", "Text11", "Text12",
                                  "Text2", "Text1",  "Text18", "Text3",  "Text4",  "Text7",
                                  "Text9", "Text13", "Text14", "Text15", "Text16", "Text17"};

// The shipped rows used by the tests, name first, as the dialogs show them.
inline const QStringList LakeTexts{
    "Generic Lake", "10000000", "10",   "0.05", "0.01", "0.8", "5",
    "0.2",          "0.04",     "0.56", "1",    "0.5",  "0.5", "0.05",
    "0.05",         "3.6E-06",  "1000", "1000", "2500"};
inline const QStringList RiverTexts{"Generic River Reach",
                                    "1000000",
                                    "2",
                                    "0.05",
                                    "0.01",
                                    "0.7",
                                    "20",
                                    "0.1",
                                    "0.02",
                                    "0.56",
                                    "5",
                                    "3",
                                    "2",
                                    "0.05",
                                    "0.05",
                                    "3.6E-06",
                                    "1000",
                                    "1000",
                                    "2500"};
