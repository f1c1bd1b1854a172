/*
 * Table-driven tests of the field checks shared by frmChemProp and frmNewChem. For each refusal
 * the test puts one bad text into an otherwise valid set, clicks OK and checks the message box,
 * the clearing, highlight and focus of the bad field, and that every other field is left alone.
 * The Accepted texts must close the property dialog without a message and log one confirmed step
 * each. inBothDialogs runs the same check against the shown property dialog and then the
 * new-chemical dialog.
 */
#include "ChemFixture.h"
#include "frmNewChem.h"

#include <FieldChecks.h>

using namespace qb;
using namespace qb::testing;

namespace {

const QStringList Valid{"Benzene", "78.11", "25", "1780", "12700", "2.13", "0.1", "17000"};
const QStringList Boxes{"Text1", "Text2", "Text3", "Text4", "Text5", "Text18", "Text6"};

// One expected refusal: the field, the bad text, the message title, the prompt picked from
// prog().msg through a pointer to member, and whether the field is emptied. The tables show the
// bounds together. Field 1 takes 3E+38 but refuses 1E+400 and 1E-40, while 1E-50 counts as zero
// there. Field 5 takes -3 to 12 and 12.0000001, but refuses 12.00001. A zero in field 7 uses the
// half-life prompt.
struct Refusal {
    int field; // 0 the name, 1..7 the value boxes top to bottom
    const char* text;
    const char* title;
    QString MessageTexts::*prompt;
    bool cleared;
};

// Every refusal of the chemical checks, one per check or rule and field kind.
const Refusal Refusals[] = {
    {0, "", "Incomplete Field", &MessageTexts::MsgIncomplete, false},
    {1, "", "Incomplete Field", &MessageTexts::MsgIncomplete, false},
    {2, "", "Incomplete Field", &MessageTexts::MsgIncomplete, false},
    {1, "abc", "Non-Numeric Value", &MessageTexts::MsgNonNumeric, true},
    {5, "2,5", "Non-Numeric Value", &MessageTexts::MsgNonNumeric, true},
    {1, "1E+400", "Outside Reasonable Bounds", &MessageTexts::MsgExponent, true},
    {2, "1E+39", "Outside Reasonable Bounds", &MessageTexts::MsgExponent, true},
    {1, "1E-40", "Outside Reasonable Bounds", &MessageTexts::MsgExponent, true},
    {1, "0", "Zero Not Permitted", &MessageTexts::MsgZero, true},
    {1, "-0", "Zero Not Permitted", &MessageTexts::MsgZero, true},
    {1, "1E-50", "Zero Not Permitted", &MessageTexts::MsgZero, true},
    {1, "-5", "Negative Value", &MessageTexts::MsgNegative, true},
    {3, "0", "Zero Not Permitted", &MessageTexts::MsgZero, true},
    {3, "-1", "Negative Value", &MessageTexts::MsgNegative, true},
    {4, "0", "Zero Not Permitted", &MessageTexts::MsgZero, true},
    {4, "-1", "Negative Value", &MessageTexts::MsgNegative, true},
    {5, "-3.5", "Outside Reasonable Bounds", &MessageTexts::MsgLogKow, true},
    {5, "12.5", "Outside Reasonable Bounds", &MessageTexts::MsgLogKow, true},
    {5, "12.00001", "Outside Reasonable Bounds", &MessageTexts::MsgLogKow, true},
    {6, "0", "Zero Not Permitted", &MessageTexts::MsgZero, true},
    {6, "-1", "Negative Value", &MessageTexts::MsgNegative, true},
    {7, "0", "Zero Not Permitted", &MessageTexts::MsgHalfLife, true},
    {7, "-1", "Negative Value", &MessageTexts::MsgNegative, true},
};

// Texts every check lets through, each in an otherwise valid dialog.
const std::pair<int, const char*> Accepted[] = {
    {0, "   "}, {1, "3E+38"}, {2, "0"},  {2, "-40"},        {2, "-3E+38"}, {2, "1E-50"},
    {5, "-3"},  {5, "0"},     {5, "12"}, {5, "12.0000001"}, {7, "1e+11"},  {1, "1e3"},
};

// The new-chemical dialog takes the name in a text box; the property dialog takes it in a combo.
QString nameBox(const Form& w) {
    return w.objectName() == "frmNewChem" ? "txtChemName" : "cboChemName";
}

// Field 0 is the name box; fields 1 to 7 map onto Boxes, where Text18 is the sixth.
QString fieldName(const Form& w, int field) {
    return field == 0 ? nameBox(w) : Boxes[field - 1];
}

void fill(Form& w, const QStringList& texts) {
    typeInto(w, nameBox(w), texts[0]);
    for (int i = 0; i < Boxes.size(); ++i) {
        typeInto(w, Boxes[i], texts[i + 1]);
    }
}

// The combo and the text boxes are different control types, so the control is fetched as the type
// its name implies.
Colour backColour(Form& w, const QString& name) {
    if (name == "cboChemName") {
        return control<ComboBox>(w, name)->BackColor();
    }
    return control<TextBox>(w, name)->BackColor();
}

QString textOf(Form& w, const QString& name) {
    if (name == "cboChemName") {
        return control<ComboBox>(w, name)->Text();
    }
    return control<TextBox>(w, name)->Text();
}

} // namespace

// The same texts give the same boxes in both chemical dialogs.
class ChemValidation : public ChemTest {
protected:
    template <class Check>
    void inBothDialogs(Check check) {
        // The seam's records build up across both dialogs, so the checks compare counts rather
        // than absolute sizes.
        check(static_cast<Form&>(chemProp()));
        frmNewChem& newChem = form<frmNewChem>();
        newChem.Show();
        check(static_cast<Form&>(newChem));
    }
};

TEST_F(ChemValidation, EveryRefusalMarksOnlyItsFieldAndStopsThere) {
    inBothDialogs([&](Form& w) {
        for (const Refusal& refusal : Refusals) {
            SCOPED_TRACE(w.objectName().toStdString() + " field " + std::to_string(refusal.field) +
                         " '" + refusal.text + "'");
            QStringList texts = Valid;
            // Only the field under test gets the bad text; every other field keeps its valid
            // value.
            texts[refusal.field] = refusal.text;
            // A later field that would fail as well must stay untouched.
            if (refusal.field < 7) {
                texts[7] = "abc";
            }
            fill(w, texts);
            // The message-box log builds up over every refusal, so only the one new entry is
            // examined.
            const int before = seam.msgBoxes().size();
            seam.answerMsgBox(mbOK);
            click(w, "cmdCPOK");
            ASSERT_EQ(seam.msgBoxes().size(), before + 1);
            const MsgBoxCall& box = seam.msgBoxes().back();
            EXPECT_EQ(box.title, refusal.title);
            EXPECT_EQ(box.prompt, prog().msg.*refusal.prompt);
            EXPECT_EQ(box.style, 48);
            const QString failed = fieldName(w, refusal.field);
            // Refusals of an empty text leave the box as it was; all others empty it.
            EXPECT_EQ(textOf(w, failed), refusal.cleared ? "" : refusal.text);
            EXPECT_EQ(backColour(w, failed), FailedFieldColour);
            EXPECT_EQ(focusName(w), failed);
            EXPECT_EQ(prog().ui.InputError, FlagTrue);
            EXPECT_EQ(prog().ui.MsgAnswer, "1");
            EXPECT_TRUE(w.isVisible());
            // Every other field keeps its colour and its text, including the "abc" in field 7,
            // which proves the checks stopped at the first failure.
            for (int other = 0; other <= 7; ++other) {
                if (other != refusal.field) {
                    EXPECT_EQ(backColour(w, fieldName(w, other)), sysWindowBackground);
                    EXPECT_EQ(textOf(w, fieldName(w, other)), texts[other]);
                }
            }
            // Typing into the highlighted field gives it the window colour back.
            typeInto(w, failed, "1");
            EXPECT_EQ(backColour(w, failed), sysWindowBackground);
        }
    });
    // No refusal passes a chemical on to the simulation.
    EXPECT_EQ(sim().chem.ChemName, "");
    EXPECT_TRUE(workflowLog.calls().isEmpty()) << "a refused OK confirms no step";
}

TEST_F(ChemValidation, BoundaryTextsAreAccepted) {
    // Each accepted text is tried in a freshly filled property dialog; the "   " name shows that a
    // name of spaces passes the checks.
    for (const auto& [field, text] : Accepted) {
        SCOPED_TRACE(std::to_string(field) + " '" + text + "'");
        frmChemProp& w = chemProp();
        QStringList texts = Valid;
        texts[field] = text;
        fill(w, texts);
        click(w, "cmdCPOK");
        // An accepted OK hides the dialog, and the next iteration shows it again through chemProp.
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(prog().ui.InputError, FlagFalse);
    }
    EXPECT_TRUE(seam.msgBoxes().isEmpty());
    // QStringList(n, text) builds n copies, so each accepted OK must log exactly one confirmed
    // step.
    EXPECT_EQ(workflowLog.calls(),
              QStringList(std::size(Accepted), QStringLiteral("confirmed ChemicalProperties")));
}
