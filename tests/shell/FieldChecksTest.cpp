/*
 * Tests checkNumber over a table of texts in both working precisions, then failField on a text
 * box. Each CheckCase gives the expected outcome as an 8-byte and as a 4-byte check, and the value
 * a passing text reads as; for a 4-byte pass the test expects that value rounded through float.
 * failField is checked for clearing the text only when asked, colouring the field, showing an
 * exclamation box with the given title, keeping the answer, taking focus and setting the
 * input-error flag.
 */
#include "FieldChecks.h"
#include "ProgInitialize.h"
#include "ShellFixture.h"
#include "TextBox.h"

#include <cfloat>

using namespace qb;

namespace {

enum class Outcome { Pass, Incomplete, NonNumeric, Bounds };

struct CheckCase {
    const char* text;
    Outcome asDouble;
    Outcome asSingle;
    // Read only when the outcome is Pass; the failing rows carry 0.
    double value; // what a passing text reads as, in the 8-byte precision
};

// The texts each common check refuses, and where the working precision decides.
const CheckCase checkCases[] = {
    {"", Outcome::Incomplete, Outcome::Incomplete, 0},
    {" ", Outcome::NonNumeric, Outcome::NonNumeric, 0},
    {"abc", Outcome::NonNumeric, Outcome::NonNumeric, 0},
    {"-1", Outcome::Pass, Outcome::Pass, -1}, // the sign is the caller's rule
    {"3E-38", Outcome::Pass, Outcome::Pass, 3E-38},
    {"3E+38", Outcome::Pass, Outcome::Pass, 3E+38},
    {"-3E+38", Outcome::Pass, Outcome::Pass, -3E+38},
    {"2.9E-38", Outcome::Bounds, Outcome::Bounds, 0},
    {"3.1E+38", Outcome::Bounds, Outcome::Bounds, 0},
    {"1E-40", Outcome::Bounds, Outcome::Bounds, 0},
    {"1E+400", Outcome::Bounds, Outcome::Bounds, 0},
    {".0001", Outcome::Pass, Outcome::Pass, 0.0001},
    {"1e+11", Outcome::Pass, Outcome::Pass, 1e+11},
    {"-0", Outcome::Pass, Outcome::Pass, 0},
    // Beyond the 4-byte range: infinite there, only refused as an 8-byte bound.
    {"1E+39", Outcome::Bounds, Outcome::Bounds, 0},
    // Too small for a 4-byte float: zero there, which passes.
    {"1E-50", Outcome::Bounds, Outcome::Pass, 0},
    // Just outside the bounds, but rounding onto them as 4-byte floats.
    {"3.00000001E+38", Outcome::Bounds, Outcome::Pass, 3.00000001E+38},
    {"2.99999999E-38", Outcome::Bounds, Outcome::Pass, 2.99999999E-38},
};

} // namespace

TEST_F(ShellTest, CommonNumberChecksInBothWorkingPrecisions) {
    ProgInitialize(); // the message texts
    const MessageTexts& msg = prog().msg;
    for (const CheckCase& c : checkCases) {
        for (const WorkingPrecision precision :
             {WorkingPrecision::Double, WorkingPrecision::Single}) {
            const bool single = precision == WorkingPrecision::Single;
            SCOPED_TRACE(std::string("\"") + c.text + (single ? "\" as 4-byte" : "\" as 8-byte"));
            const NumberCheck check = checkNumber(QString::fromLatin1(c.text), precision);
            switch (single ? c.asSingle : c.asDouble) {
            case Outcome::Pass:
                // gtest evaluates the streamed message only when the assertion fails, and that is
                // exactly when a failure is present to read the title from.
                ASSERT_FALSE(check.failure.has_value()) << check.failure->title.toStdString();
                EXPECT_EQ(check.value,
                          single ? static_cast<double>(static_cast<float>(c.value)) : c.value);
                break;
            case Outcome::Incomplete:
                ASSERT_TRUE(check.failure.has_value());
                EXPECT_EQ(check.failure->title, QStringLiteral("Incomplete Field"));
                EXPECT_EQ(check.failure->prompt, msg.MsgIncomplete);
                // An empty text keeps the field as it is (clear is false), while non-numeric and
                // out-of-bounds texts ask for the field to be cleared.
                EXPECT_FALSE(check.failure->clear);
                break;
            case Outcome::NonNumeric:
                ASSERT_TRUE(check.failure.has_value());
                EXPECT_EQ(check.failure->title, QStringLiteral("Non-Numeric Value"));
                EXPECT_EQ(check.failure->prompt, msg.MsgNonNumeric);
                EXPECT_TRUE(check.failure->clear);
                break;
            case Outcome::Bounds:
                ASSERT_TRUE(check.failure.has_value());
                EXPECT_EQ(check.failure->title, QStringLiteral("Outside Reasonable Bounds"));
                EXPECT_EQ(check.failure->prompt,
                          QStringLiteral("The absolute value of the exponent\r\n  of the entered "
                                         "value is too large.\r\n Please enter a reasonable "
                                         "value."));
                EXPECT_TRUE(check.failure->clear);
                break;
            }
        }
    }
}

TEST_F(ShellTest, FieldFailureClearsHighlightsAsksFocusesAndFlags) {
    ProgInitialize();
    // A stand-alone box named Text9 that holds "abc"; it is shown so that it can take focus.
    qb::TextBox field(nullptr, QStringLiteral("Text9"), {0, 0, 1215, 285}, QStringLiteral("abc"));
    field.show();
    // Answered ahead, because failField raises its box at once.
    seam.answerMsgBox(mbOK);
    failField(field, FieldFailure{QStringLiteral("T"), QStringLiteral("P"), true});
    EXPECT_EQ(field.Text(), QString());
    EXPECT_EQ(field.BackColor(), FailedFieldColour);
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    EXPECT_EQ(seam.msgBoxes().at(0).style, mbExclamation);
    EXPECT_EQ(seam.msgBoxes().at(0).title, QStringLiteral("T"));
    EXPECT_EQ(prog().ui.MsgAnswer, QStringLiteral("1"));
    EXPECT_EQ(field.focusWidget(), &field);
    EXPECT_EQ(prog().ui.InputError, FlagTrue);

    field.setText(QStringLiteral("x"));
    seam.answerMsgBox(mbOK);
    // Each failField shows a box of its own, so a second answer is queued before this call.
    failField(field, FieldFailure{QStringLiteral("T"), QStringLiteral("P"), false});
    EXPECT_EQ(field.Text(), QStringLiteral("x")) << "a presence failure keeps the text";
}
