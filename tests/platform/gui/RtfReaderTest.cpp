/*
 * Tests readRtf, which fills a QTextDocument from RTF bytes. A parameterised table wraps each
 * snippet in a page with a fixed font table and colour table, reads it and compares the stored
 * characters. It then finds one piece and checks the character format of that piece's first
 * character and the block format of its paragraph against an Expected. The defaults of Expected
 * describe plain 12-point, left-aligned text. A second test feeds malformed input and checks only
 * the plain text that survives, and a third checks that reading replaces existing content.
 */
#include "RtfReader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// What one piece of the read document must look like: the text it must contain and the format
// of the piece's first character and of its paragraph.
struct Expected {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Text with no size command is expected at 12 points, as the Plain case shows.
    double points = 12;
    QColor colour;                           // invalid: the automatic colour
    Qt::Alignment alignment = Qt::AlignLeft; // of the paragraph holding the piece
    double leftMargin = 0;                   // pixels
    double textIndent = 0;                   // pixels
    QString family;                          // empty: not checked
};

struct SnippetCase {
    const char* name;
    QByteArray rtf;
    QString plainText;
    QString piece;
    Expected format;
};

// Each helper returns the defaults with a single field changed, so a case states only what differs
// from plain text.
Expected bold() {
    Expected e;
    e.bold = true;
    return e;
}
Expected italic() {
    Expected e;
    e.italic = true;
    return e;
}
Expected underline() {
    Expected e;
    e.underline = true;
    return e;
}
Expected points(double size) {
    Expected e;
    e.points = size;
    return e;
}
Expected colour(QColor c) {
    Expected e;
    e.colour = c;
    return e;
}
Expected aligned(Qt::Alignment a) {
    Expected e;
    e.alignment = a;
    return e;
}
Expected indented(double left, double first) {
    Expected e;
    e.leftMargin = left;
    e.textIndent = first;
    return e;
}
Expected family(const QString& name) {
    Expected e;
    e.family = name;
    return e;
}

// The page's \deff0 makes f0 the default font, so text with no \f command uses this table's first
// entry.
const QByteArray FontTable =
    R"({\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman Times New Roman;}})";
// The first entry is empty, before the first semicolon. So \cf0 means the automatic colour, \cf1
// and \cf2 pick the two listed colours, and \cf9 names no entry.
const QByteArray ColourTable = R"({\colortbl ;\red255\green0\blue0;\red0\green0\blue128;})";

QByteArray page(const QByteArray& body) {
    return "{\\rtf1\\ansi\\deff0" + FontTable + ColourTable + "\n" + body + "}";
}

// The document's characters as stored, with paragraph ends as "\n"; unlike the plain text it
// keeps line separators and no-break spaces apart from their look-alikes.
QString storedText(const QTextDocument& document) {
    // toRawText keeps QChar::ParagraphSeparator between blocks. Replacing only those with "\n"
    // leaves the U+2028 line separator from \line untouched, which the Line case relies on.
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

class RtfSnippet : public ::testing::TestWithParam<SnippetCase> {};

TEST_P(RtfSnippet, TextAndFormat) {
    const SnippetCase& c = GetParam();
    QTextDocument document;
    qb::readRtf(page(c.rtf), document);
    EXPECT_EQ(storedText(document), c.plainText);

    // find returns a null cursor when the piece is absent, so that is asserted before its position
    // is used.
    const QTextCursor found = document.find(c.piece);
    ASSERT_FALSE(found.isNull()) << qPrintable(c.piece);
    QTextCursor at(&document);
    at.setPosition(found.selectionStart() + 1); // the format of the character before the cursor
    const QTextCharFormat chars = at.charFormat();
    const Expected& e = c.format;
    // Any weight at or above QFont::Bold counts as bold.
    EXPECT_EQ(chars.fontWeight() >= QFont::Bold, e.bold);
    EXPECT_EQ(chars.fontItalic(), e.italic);
    EXPECT_EQ(chars.fontUnderline(), e.underline);
    EXPECT_DOUBLE_EQ(chars.fontPointSize(), e.points);
    if (e.colour.isValid()) {
        EXPECT_EQ(chars.foreground().color(), e.colour);
    } else {
        // With no expected colour, the reader must leave the foreground property unset altogether
        // rather than fill in some colour.
        EXPECT_FALSE(chars.hasProperty(QTextFormat::ForegroundBrush));
    }
    if (!e.family.isEmpty()) {
        EXPECT_EQ(chars.fontFamilies().toStringList().value(0), e.family);
    }
    const QTextBlockFormat block = at.blockFormat();
    // Only the horizontal bits are compared, so a vertical alignment flag in the block format does
    // not fail the case.
    EXPECT_EQ(block.alignment() & Qt::AlignHorizontal_Mask, e.alignment);
    EXPECT_DOUBLE_EQ(block.leftMargin(), e.leftMargin);
    EXPECT_DOUBLE_EQ(block.textIndent(), e.textIndent);
}

const QString Par = QStringLiteral("\n");

INSTANTIATE_TEST_SUITE_P(
    Snippets, RtfSnippet,
    ::testing::Values(
        SnippetCase{"Plain", R"(Hello world)", "Hello world", "Hello", Expected{}},
        SnippetCase{"Bold", R"(a {\b bold} c)", "a bold c", "bold", bold()},
        SnippetCase{"BoldEndsWithGroup", R"(a {\b bold} c)", "a bold c", " c", Expected{}},
        SnippetCase{"BoldOff", R"(\b x\b0 y)", "xy", "y", Expected{}},
        SnippetCase{"Italic", R"(\i slanted\i0  text)", "slanted text", "slanted", italic()},
        SnippetCase{"Underline", R"(\ul under\ulnone  not)", "under not", "under", underline()},
        SnippetCase{"UnderlineOff", R"(\ul under\ulnone  not)", "under not", " not", Expected{}},
        SnippetCase{"Size", R"(\fs20 ten {\fs32 sixteen})", "ten sixteen", "sixteen", points(16)},
        SnippetCase{"DefaultSize", R"(\fs20 ten {\fs32 sixteen})", "ten sixteen", "ten",
                    points(10)},
        SnippetCase{"PlainResets", R"(\b\i\fs40 x\plain y)", "xy", "y", Expected{}},
        SnippetCase{"Colour", R"(\cf1 red\cf0  auto)", "red auto", "red", colour(Qt::red)},
        SnippetCase{"SecondColour", R"(\cf2 navy)", "navy", "navy", colour(QColor(0, 0, 128))},
        SnippetCase{"ColourOutsideTable", R"(\cf9 none)", "none", "none", Expected{}},
        SnippetCase{"DefaultFont", R"(arial)", "arial", "arial", family("Liberation Sans")},
        SnippetCase{"FontSwitch", R"(\f1 serif)", "serif", "serif", family("Times New Roman")},
        SnippetCase{"Centred", R"(\pard\qc middle\par)", "middle" + Par, "middle",
                    aligned(Qt::AlignHCenter)},
        SnippetCase{"Right", R"(\qr right\par\pard left)", "right" + Par + "left", "right",
                    aligned(Qt::AlignRight)},
        SnippetCase{"PardResets", R"(\qr right\par\pard left)", "right" + Par + "left", "left",
                    Expected{}},
        SnippetCase{"Indent", R"(\li720\fi-360 item\par)", "item" + Par, "item", indented(48, -24)},
        SnippetCase{"Line", R"(one\line two)", QStringLiteral("one\u2028two"), "two", Expected{}},
        SnippetCase{"Tab", R"(a\tab b)", "a\tb", "b", Expected{}},
        SnippetCase{"Cp1252", R"(\'b5g/m\'b3 \'80 \'93q\'94)",
                    QStringLiteral("\u00b5g/m\u00b3 \u20ac \u201cq\u201d"), "g/m", Expected{}},
        SnippetCase{"Unicode", R"(\u8364?\u-1280? x)", QStringLiteral("\u20ac\ufb00 x"), "x",
                    Expected{}},
        SnippetCase{"UnicodeFallbackCount", R"(\uc2\u8800\'3d\'3d! )", QStringLiteral("\u2260! "),
                    "!", Expected{}},
        SnippetCase{"Escapes", R"(\{a\} \\b)", R"({a} \b)", "a", Expected{}},
        SnippetCase{"Symbols", R"(\ldblquote x\rdblquote\~\emdash)",
                    QStringLiteral("\u201cx\u201d\u00a0\u2014"), "x", Expected{}},
        SnippetCase{"UnknownWordSkipped", R"(\unknownword12 kept)", "kept", "kept", Expected{}},
        SnippetCase{"OptionalDestinationSkipped", R"({\*\generator Writer;}shown)", "shown",
                    "shown", Expected{}},
        SnippetCase{"KnownDestinationSkipped", R"({\info{\title T}}{\stylesheet{\s0 N;}}body)",
                    "body", "body", Expected{}},
        SnippetCase{"PictureSkipped", R"({\pict\wmetafile8 0a0b\bin3 {}x}after)", "after", "after",
                    Expected{}},
        SnippetCase{"NewlinesIgnored", "a\r\nb\\\nc", "ab" + Par + "c", "c", Expected{}}),
    [](const ::testing::TestParamInfo<SnippetCase>& param) {
        // Each case's name becomes its test name, so names must be unique and hold only letters,
        // digits and underscores.
        return std::string(param.param.name);
    });

// Inputs a damaged or hostile file may hold: the reader keeps what text it can and returns.
TEST(RtfReader, DamagedInputKeepsReadableText) {
    const struct {
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"", ""},
        {"{\\rtf1 unclosed {\\b group", "unclosed group"},
        {"}}}{\\rtf1 x}}}", "x"},
        {"{\\rtf1 trailing backslash\\", "trailing backslash"},
        {"{\\rtf1 bad hex \\'zz and \\'4", "bad hex zz and "},
        {"{\\rtf1 \\fs99999999999999999999 big}", "big"},
        {"{\\rtf1 \\bin999999999}", ""},
        {"{\\rtf1 lone \\u-10240?x}", QStringLiteral("lone \ufffdx")},
        {QByteArray(100000, '{') + "deep" + QByteArray(100000, '}'), "deep"},
        {QByteArray("{\\rtf1 nul\0byte}", 16), "nulbyte"},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        qb::readRtf(c.rtf, document);
        // Only the first 60 bytes of the input are printed on failure, which keeps the
        // 200000-brace nesting case readable.
        EXPECT_EQ(document.toPlainText(), c.text) << c.rtf.left(60).constData();
    }
}

TEST(RtfReader, ReplacesEarlierContent) {
    QTextDocument document;
    document.setPlainText("old");
    qb::readRtf("{\\rtf1 new}", document);
    EXPECT_EQ(document.toPlainText(), "new");
}

} // namespace
