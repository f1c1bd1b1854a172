/*
 * Tests Printer's layout rules against RecordingPrintTarget. That target records each text item
 * with its position and style, along with page breaks, window images, document ends and aborts,
 * and it can be told to fail the next document or page. The fixture prints in 10-point Arial.
 * widthOf measures text in the same units as recorded positions, and text() finds a recorded item
 * by its words. The tests cover absolute column stops, line heights, number formatting, automatic
 * and explicit new pages, document ends and failures, and how windows are imaged and fitted to an
 * A4 page.
 */
#include "Printer.h"
#include "PageSize.h"
#include "RecordingPrintTarget.h"

#include <QFontMetricsF>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using qb::ColumnStop;
using qb::Printer;
using Kind = qb::RecordedPrint::Kind;

class PrinterTest : public ::testing::Test {
protected:
    // The recorder passed to the constructor is replaced at once. Only the second one, whose
    // pointer is kept, receives anything the tests check.
    PrinterTest() : printer(std::make_unique<qb::RecordingPrintTarget>()) {
        auto target = std::make_unique<qb::RecordingPrintTarget>();
        recorder = target.get();
        printer.setTarget(std::move(target));
        printer.setFontName("Arial");
        printer.setFontSize(10);
    }

    double widthOf(const QString& text) const {
        return QFontMetricsF(qb::twipFont(printer.style())).horizontalAdvance(text);
    }
    // Returns the first item whose text matches exactly, so each test prints its words only once.
    qb::RecordedPrint text(const QString& wanted) const {
        for (const auto& item : recorder->texts()) {
            if (item.text == wanted) {
                return item;
            }
        }
        // A missing item is a non-fatal failure. The empty record returned lets the test run on
        // and report its other checks too.
        ADD_FAILURE() << "not printed: " << qPrintable(wanted);
        return {};
    }

    Printer printer;
    qb::RecordingPrintTarget* recorder = nullptr;
};

// Column stops are absolute on the page. Starting a line at 500 or at 1700 puts "first" and
// "second" at the same columnX(50).
TEST_F(PrinterTest, ColumnStopsLineUpWhateverTheLineStart) {
    printer.setCurrentX(500);
    printer.printLine({"Molar Mass  ", ColumnStop{50}, "first"});
    printer.setCurrentX(1700);
    printer.printLine({"x", ColumnStop{50}, "second"});
    printer.setCurrentX(500);
    printer.printLine({ColumnStop{50}, "third", ColumnStop{75}, "fourth"});

    const double column50 = Printer::columnX(50);
    EXPECT_DOUBLE_EQ(text("first").position.x(), column50);
    EXPECT_DOUBLE_EQ(text("second").position.x(), column50);
    EXPECT_DOUBLE_EQ(text("third").position.x(), column50);
    EXPECT_DOUBLE_EQ(text("fourth").position.x(), Printer::columnX(75));
    // Columns are evenly spaced: 25 columns apart is 25 × ColumnWidthTwips.
    EXPECT_DOUBLE_EQ(Printer::columnX(75) - column50, 25 * Printer::ColumnWidthTwips);
    EXPECT_LT(text("first").position.y(), text("second").position.y());
    EXPECT_DOUBLE_EQ(text("Molar Mass  ").position.x(), 500);
    EXPECT_DOUBLE_EQ(text("x").position.x(), 1700);
}

// When a caption already reaches past its column, the next item follows after one blank. Here that
// is 500 + width of caption + width of " ".
TEST_F(PrinterTest, PassedColumnContinuesAfterOneBlank) {
    printer.setCurrentX(500);
    const QString longCaption = "A caption running well past column ten";
    printer.printLine({longCaption, ColumnStop{10}, "next"});
    EXPECT_DOUBLE_EQ(text("next").position.x(), 500 + widthOf(longCaption) + widthOf(" "));
}

// print leaves the line open, so the style can change between calls and the items still share one
// line and its y.
TEST_F(PrinterTest, StylesChangeWithinOneLine) {
    printer.setCurrentX(500);
    printer.print({"Area ", ColumnStop{35}});
    printer.setFontItalic(true);
    printer.print({"12.5", " m2"});
    printer.setFontItalic(false);
    printer.setFontUnderline(true);
    printer.printLine({" under"});
    printer.setFontUnderline(false);

    const auto caption = text("Area ");
    const auto value = text("12.5");
    const auto unit = text(" m2");
    const auto under = text(" under");
    EXPECT_FALSE(caption.style.italic);
    EXPECT_TRUE(value.style.italic);
    EXPECT_TRUE(unit.style.italic);
    EXPECT_FALSE(under.style.italic);
    EXPECT_TRUE(under.style.underline);
    EXPECT_FALSE(value.style.underline);
    // Nothing is inserted between items.
    EXPECT_DOUBLE_EQ(value.position.x(), Printer::columnX(35));
    EXPECT_DOUBLE_EQ(unit.position.x(), value.position.x() + widthOf("12.5"));
    for (const auto& item : {value, unit, under}) {
        EXPECT_DOUBLE_EQ(item.position.y(), caption.position.y());
        EXPECT_EQ(item.style.fontName, "Arial");
        EXPECT_DOUBLE_EQ(item.style.fontSize, 10);
        EXPECT_FALSE(item.style.bold);
    }
}

// Each line advances by the height for the font size in force when it is printed, and empty lines
// advance too. So "version" sits at 1000 + tall, and "after two empty lines" sits three normal
// lines below it.
TEST_F(PrinterTest, LineHeightFollowsTheCurrentSizeEmptyLinesIncluded) {
    printer.setCurrentY(1000);
    printer.setFontSize(14);
    const double tall = printer.lineHeight();
    printer.printLine({"title"});
    printer.setFontSize(10);
    const double normal = printer.lineHeight();
    printer.printLine({"version"});
    printer.printLine();
    printer.printLine();
    printer.printLine({"after two empty lines"});

    // About 1.15 times the size in twips for this face.
    EXPECT_GT(tall, 14 * 20);
    EXPECT_LT(tall, 14 * 20 * 1.3);
    // 14 / 10 = 1.4: the height scales with the size.
    EXPECT_NEAR(tall / normal, 1.4, 0.05);
    EXPECT_DOUBLE_EQ(text("title").position.y(), 1000);
    EXPECT_DOUBLE_EQ(text("version").position.y(), 1000 + tall);
    EXPECT_DOUBLE_EQ(text("after two empty lines").position.y(), 1000 + tall + 3 * normal);
    // The empty printLine calls move the position but record nothing.
    EXPECT_EQ(recorder->texts().size(), 3u);
}

// Several print calls keep adding to one line, and an empty printLine ends it.
TEST_F(PrinterTest, PrintContinuesTheLineUntilAnItemEndsIt) {
    printer.setCurrentX(500);
    printer.setCurrentY(1000);
    printer.print({"Simulation ID:  "});
    printer.print({"S1"});
    printer.printLine();
    printer.setCurrentX(500);
    printer.printLine({"next"});
    EXPECT_DOUBLE_EQ(text("S1").position.y(), 1000);
    EXPECT_DOUBLE_EQ(text("next").position.y(), 1000 + printer.lineHeight());
    // Ending a line returns x to 0.
    EXPECT_DOUBLE_EQ(printer.currentX(), 0);
}

// Up to seven significant digits with no trailing zeros. Very large and very small values switch
// to a mantissa, "E", a sign and two exponent digits.
TEST_F(PrinterTest, NumbersInThePrintersOwnForm) {
    const struct {
        float number;
        const char* text;
    } cases[] = {{128.17f, "128.17"}, {25.0f, "25"},         {298.15f, "298.15"},
                 {-0.5f, "-0.5"},     {1e11f, "1E+11"},      {1.234567e-5f, "1.234567E-05"},
                 {0.0f, "0"},         {1234567.f, "1234567"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Printer::numberText(c.number), c.text);
    }
    printer.printLine({128.17f, " g/mol"});
    // The number starts at x 0 with no blank before it, so the unit begins exactly one
    // number-width further on.
    EXPECT_DOUBLE_EQ(text(" g/mol").position.x(), widthOf("128.17"));
}

TEST_F(PrinterTest, NewPageStartsAFreshPage) {
    printer.setCurrentY(1000);
    printer.setCurrentX(500);
    printer.printLine({"page one"});
    printer.newPage();
    printer.setCurrentX(500);
    printer.setCurrentY(1000);
    printer.printLine({"page two"});
    ASSERT_TRUE(printer.endDocument().ok());

    const auto& items = recorder->items();
    // Text, page break, text and document end are recorded in order, with nothing else between
    // them.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].text, "page one");
    EXPECT_EQ(items[1].kind, Kind::NewPage);
    EXPECT_EQ(items[2].text, "page two");
    EXPECT_DOUBLE_EQ(items[2].position.y(), 1000);
    EXPECT_EQ(items[3].kind, Kind::DocumentEnd);
}

// "bottom" starts 100 above the page's bottom edge. The printer opens a new page and puts it at
// the top margin, and " same line" stays on that new line.
TEST_F(PrinterTest, OutputPastTheBottomContinuesOnANewPage) {
    printer.setCurrentY(1000);
    printer.printLine({"top"});
    printer.setCurrentY(qb::A4HeightTwips - 100);
    printer.setCurrentX(500);
    printer.print({"bottom"});
    printer.printLine({" same line"});
    const auto& items = recorder->items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[1].kind, Kind::NewPage);
    EXPECT_DOUBLE_EQ(items[2].position.y(), qb::PageMarginTwips);
    EXPECT_DOUBLE_EQ(items[3].position.y(), qb::PageMarginTwips);
}

TEST_F(PrinterTest, EachEndDocumentEndsOneDocument) {
    printer.printLine({"report"});
    ASSERT_TRUE(printer.endDocument().ok());
    // Ending with nothing printed succeeds but ends no document, so the count stays at 1.
    EXPECT_TRUE(printer.endDocument().ok()); // nothing printed: no empty document
    EXPECT_EQ(recorder->endedDocuments(), 1);
    printer.printLine({"again"});
    ASSERT_TRUE(printer.endDocument().ok());
    EXPECT_EQ(recorder->endedDocuments(), 2);
    // A new document starts at the top left, with the font kept.
    EXPECT_DOUBLE_EQ(text("again").position.y(), 0);
    EXPECT_EQ(text("again").style.fontName, "Arial");
}

TEST_F(PrinterTest, FailureReachesTheCallerAndTheNextDocumentPrints) {
    // Fails at endDocument. The whole document, page break included, is dropped, and the caller
    // gets the recorder's error text.
    recorder->failNextDocument("No printer is ready.");
    printer.printLine({"lost"});
    printer.newPage();
    const qb::Status failed = printer.endDocument();
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.errorText(), "No printer is ready.");
    EXPECT_TRUE(recorder->items().empty());

    printer.printLine({"kept"});
    EXPECT_TRUE(printer.endDocument().ok());
    // The next document prints normally: only "kept" is recorded.
    EXPECT_EQ(recorder->texts().size(), 1u);
}

// A document whose output failed midway is thrown away, not ended: no part of it is printed
// or saved.
TEST_F(PrinterTest, ADocumentThatFailsMidwayIsThrownAwayAndTheNextOnePrints) {
    // Fails when the page break is output. "page one" has already reached the recorder, the rest
    // never does, and an abort is recorded instead of an end.
    recorder->failNextPage("The printer stopped.");
    printer.printLine({"page one"});
    printer.newPage();
    printer.printLine({"never printed"});
    const qb::Status failed = printer.endDocument();
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.errorText(), "The printer stopped.");
    // An aborted document leaves no document file behind.
    EXPECT_TRUE(printer.documentFile().isEmpty());
    ASSERT_EQ(recorder->items().size(), 2u);
    EXPECT_EQ(recorder->items()[0].text, "page one");
    EXPECT_EQ(recorder->items()[1].kind, Kind::DocumentAbort);
    EXPECT_EQ(recorder->endedDocuments(), 0);

    printer.printLine({"kept"});
    EXPECT_TRUE(printer.endDocument().ok());
    EXPECT_EQ(recorder->endedDocuments(), 1);
}

// The column width must hold the report's widest lines on A4 at 10 points: the captions that
// come closest to their next column, and the widest text at the last column.
TEST_F(PrinterTest, ReportLinesFitTheColumnWidth) {
    const struct {
        const char* first;
        int column;
    } tight[] = {
        {"Molecular Diffusivity of Chemical in Water", 50},
        {"Degradation Rate Constant in Sediment", 50},
        {"Chemical Concentration in Sediment Solids (dry)", 60},
        {"   Water Fugacity (given sediment fugacity as above)", 67},
        {"   Sediment Fugacity (given water fugacity as above)", 67},
        {"   Total Susp. Solids", 29},
        {"Sediment Burial and Reaction", 40},
        {"Sediment Losses and Transfer", 45},
    };
    for (const auto& c : tight) {
        printer.setCurrentX(500);
        // The "|" follows each caption's column stop. A caption that ran into its column would
        // push the "|" one blank past the caption's end.
        printer.printLine({c.first, ColumnStop{c.column}, "|"});
    }
    for (const auto& item : recorder->texts()) {
        if (item.text == "|") {
            // A whole multiple of ColumnWidthTwips counts as lying on a column, so any other x
            // means the caption overran.
            EXPECT_EQ(std::fmod(item.position.x(), Printer::ColumnWidthTwips), 0)
                << "a caption ran into its column at y " << item.position.y();
        }
    }
    const double widest = widthOf("% in Sediment");
    // The widest text placed at column 118 must still end at least 360 short of the A4 width.
    EXPECT_LE(Printer::columnX(118) + widest, qb::A4WidthTwips - 360);
    // Two neighbouring value columns 12 apart hold the widest number with a blank to spare.
    EXPECT_LT(widthOf("-3.40E+38 "), 12 * Printer::ColumnWidthTwips);
}

TEST_F(PrinterTest, WindowImageHasOnlyVisibleChildrenAndIsNeverShown) {
    QWidget window;
    window.resize(200, 100);
    window.setAutoFillBackground(true);
    QPalette back = window.palette();
    back.setColor(QPalette::Window, Qt::green);
    window.setPalette(back);
    // Gives each widget a solid background in its own colour, so the image can be checked by the
    // colours of its pixels.
    auto paint = [](QWidget* widget, QColor colour, QRect place) {
        widget->setGeometry(place);
        widget->setAutoFillBackground(true);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
    };
    auto* shown = new QWidget(&window);
    paint(shown, Qt::red, QRect(10, 10, 50, 50));
    auto* hidden = new QWidget(&window);
    paint(hidden, Qt::blue, QRect(100, 10, 50, 50));
    hidden->hide();

    printer.setCurrentY(750);
    printer.printWindow(window);
    // printWindow images the window without showing it.
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(recorder->items().size(), 1u);
    const auto& item = recorder->items()[0];
    EXPECT_EQ(item.kind, Kind::Window);
    // The shown child appears in red. Where the hidden child would be, the window's green
    // background shows through.
    EXPECT_EQ(item.image.pixelColor(20, 20), QColor(Qt::red));
    EXPECT_EQ(item.image.pixelColor(120, 20), QColor(Qt::green));
    // The image is placed at the current y. The 200-pixel window is 3000 wide and is centred
    // across the A4 width.
    EXPECT_DOUBLE_EQ(item.area.top(), 750);
    EXPECT_DOUBLE_EQ(item.area.width(), 3000);
    EXPECT_DOUBLE_EQ(item.area.left(), (qb::A4WidthTwips - 3000) / 2);
}

TEST_F(PrinterTest, WideWindowShrinksToThePage) {
    QWidget window;
    window.resize(1500, 300);
    printer.printWindow(window);
    const auto& area = recorder->items().at(0).area;
    // A window too wide for the page is shrunk to the width between the two margins.
    EXPECT_DOUBLE_EQ(area.width(), qb::A4WidthTwips - 2 * qb::PageMarginTwips);
    // The shrink keeps the window's proportions: 300 / 1500 = 0.2 of the width.
    EXPECT_DOUBLE_EQ(area.height() / area.width(), 300.0 / 1500.0);
}

} // namespace
