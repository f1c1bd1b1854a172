/*
 * Checks the environment input boxes, which lie on several tab pages, in the fixed order of
 * checkOrder, and stops at the first refusal. Rows with a box go through checkValue, and the two
 * rows without one run the cross-value rules: the deposition warning, which never stops the walk,
 * and the organic-carbon rule. Every refusal passes through refuse, which shows the box's page
 * before failField marks it.
 */
#include "EnvPagesForm.h"

#include <NumberText.h>
#include <ProgramState.h>
#include <SimulationState.h>
#include <cmath>

struct EnvPagesForm::CheckStep {
    Box box; // none for the rules over several values
    Rule rule;
};

// Dimensions, then transport, then organic carbon and lipid, then the densities.
const std::array<EnvPagesForm::CheckStep, 20> EnvPagesForm::checkOrder{{
    {&EnvPagesForm::Text5, Rule::Positive},  {&EnvPagesForm::Text6, Rule::Positive},
    {&EnvPagesForm::Text8, Rule::Positive},  {&EnvPagesForm::Text11, Rule::Fraction},
    {&EnvPagesForm::Text12, Rule::Positive}, {&EnvPagesForm::Text10, Rule::Positive},
    {&EnvPagesForm::Text14, Rule::Positive}, {&EnvPagesForm::Text3, Rule::Positive},
    {&EnvPagesForm::Text4, Rule::Positive},  {&EnvPagesForm::Text7, Rule::Positive},
    {nullptr, Rule::DepositionWarning},      {&EnvPagesForm::Text2, Rule::Fraction},
    {&EnvPagesForm::Text1, Rule::Fraction},  {&EnvPagesForm::Text18, Rule::Fraction},
    {nullptr, Rule::OrganicCarbon},          {&EnvPagesForm::Text9, Rule::Fraction},
    {&EnvPagesForm::Text13, Rule::Fraction}, {&EnvPagesForm::Text15, Rule::Positive},
    {&EnvPagesForm::Text16, Rule::Positive}, {&EnvPagesForm::Text17, Rule::Positive},
}};

EnvPagesForm::EnvPagesForm(const QString& name, int clientWidthTwips, int clientHeightTwips)
    : qb::Form(name, qb::FormStyle::Dialog, clientWidthTwips, clientHeightTwips) {
    Frame2.setBold(true);
    // Captions show the page through them.
    for (qb::Label* label : SSTab1.findChildren<qb::Label*>()) {
        label->setTransparent(true);
    }
    for (qb::TextBox* box :
         {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11,
          &Text12, &Text13, &Text14, &Text15, &Text16, &Text17, &Text18}) {
        // A highlight left by a refusal clears as soon as the box's text changes.
        connect(box, &qb::TextBox::Change, this, [this, box] { valueBox_Change(*box); });
    }
}

// Each caption argument is followed directly by a superscript sign. So suspendedCaption must end
// just before the exponent, and transferHeading must carry the closing parenthesis.
void EnvPagesForm::setUnitCaptions(const QString& suspendedCaption,
                                   const QString& transferHeading) {
    const UnitSymbols& units = prog().units;
    Frame1.setCaption(QStringLiteral("Densities (kg/m") + units.Sup3Sign + QStringLiteral(")"));
    Label21.setCaption(qb::fixedText(sim().env.DEN[1], 3));
    Label13.setCaption(QStringLiteral("Area (m") + units.Sup2Sign + QStringLiteral(")"));
    Label5.setCaption(suspendedCaption + units.Sup3Sign + QStringLiteral(")"));
    Label22.setCaption(QStringLiteral("Transfer Rates (g/m") + units.Sup2Sign + transferHeading);
    Label15.setCaption(QStringLiteral("Molecular Diffusivity of Chemical in Water (m") +
                       units.Sup2Sign + QStringLiteral("/h)"));
}

// The two organic-carbon fractions that a refusal highlights together come back together.
void EnvPagesForm::valueBox_Change(qb::TextBox& box) {
    if (&box == &Text1 || &box == &Text18) {
        Text1.setBackColor(qb::sysWindowBackground);
        Text18.setBackColor(qb::sysWindowBackground);
        return;
    }
    box.setBackColor(qb::sysWindowBackground);
}

void EnvPagesForm::CheckValues() {
    // Stays 0 until the Text18 row passes; that row precedes the OrganicCarbon row, so the rule
    // sees the accepted value.
    float organicMatter = 0;
    for (const CheckStep& step : checkOrder) {
        if (step.rule == Rule::DepositionWarning) {
            depositionWarning();
            continue;
        }
        if (step.rule == Rule::OrganicCarbon) {
            if (!organicCarbonRule(organicMatter)) {
                return;
            }
            continue;
        }
        float value = 0;
        // step.box is a member pointer bound to this form here; one refusal ends the whole check.
        if (!checkValue(this->*step.box, step.rule, value)) {
            return;
        }
        if (step.box == &EnvPagesForm::Text18) {
            organicMatter = value;
        }
    }
}

bool EnvPagesForm::checkValue(qb::TextBox& box, Rule rule, float& value) {
    // A parse failure is refused with its own message before any range rule runs.
    const NumberCheck check = checkNumber(box.Text(), WorkingPrecision::Single);
    if (check.failure) {
        refuse(box, *check.failure);
        return false;
    }
    value = static_cast<float>(check.value);
    const MessageTexts& msg = prog().msg;
    if (rule == Rule::Fraction) {
        // Written as a negated range so that 0 and 1 themselves pass, while a NaN, failing both
        // comparisons, is refused.
        if (!(value >= 0 && value <= 1)) {
            refuse(box, {msg.TitleBounds, msg.MsgZeroToOne});
            return false;
        }
        return true;
    }
    // Zero is tested before the sign, so "0" and "-0" both get the zero message and "-3" the
    // negative one.
    if (value == 0) {
        refuse(box, {msg.TitleZero, msg.MsgZero});
        return false;
    }
    if (value < 0) {
        refuse(box, {msg.TitleNegative, msg.MsgNegative});
        return false;
    }
    return true;
}

namespace {

// A box's text read again as a 4-byte float; beyond its range it is infinite.
float readAgain(const qb::TextBox& box) {
    const double value = qb::readNumber(box.Text()).value;
    // An empty optional means out of float range, and the sign picks the infinity. So a fraction
    // of 1e40 reads as +infinity and always makes organicCarbonRule refuse.
    return qb::roundToFloat(value).value_or(value < 0 ? -INFINITY : INFINITY);
}

} // namespace

// The deposition should equal resuspension plus burial; the user may go on all the same.
void EnvPagesForm::depositionWarning() {
    // The sum is taken in double and rounded once: 0.1 in Text7 plus 0.2 in Text4 gives
    // 0.30000000000000004, the same float as 0.3 in Text3, so no warning shows.
    const double sum = qb::readNumber(Text7.Text()).value + qb::readNumber(Text4.Text()).value;
    // An overflowing sum becomes +infinity and matches only a Text3 that also reads as +infinity.
    const float rateSum = qb::roundToFloat(sum).value_or(INFINITY);
    if (rateSum != readAgain(Text3)) {
        const MessageTexts& msg = prog().msg;
        showFieldMessage({msg.TitleInaccurate, msg.MsgDepositionSum});
    }
}

// Organic matter must hold more organic carbon than suspended particles and sediment solids.
bool EnvPagesForm::organicCarbonRule(float organicMatter) {
    const MessageTexts& msg = prog().msg;
    for (qb::TextBox* other : {&Text2, &Text1}) {
        // Text2 is compared first, and equality is refused too: 0.5 in Text18 against 0.5 in Text2
        // empties both boxes.
        if (organicMatter <= readAgain(*other)) {
            Text18.setText(QString());
            other->setText(QString());
            Text18.setBackColor(FailedFieldColour);
            refuse(*other, {msg.TitleBounds, msg.MsgOrganicCarbon, false});
            return false;
        }
    }
    return true;
}

// Qt cannot focus a box on a hidden page, so its page is shown first.
void EnvPagesForm::refuse(qb::TextBox& box, const FieldFailure& failure) {
    showPageOf(box);
    failField(box, failure);
}

void EnvPagesForm::showPageOf(const QWidget& control) {
    // The first page holding the control is shown; a control on no page leaves the current tab.
    for (int i = 0; i < SSTab1.Tabs(); ++i) {
        if (SSTab1.page(i)->isAncestorOf(&control)) {
            SSTab1.setTab(i);
            return;
        }
    }
}
