/*
 * Converts RTF bytes into a QTextDocument, keeping text, bold, italic, underline, size, font,
 * colour, alignment and indents. Reader walks the input once: braces push and pop a GroupState,
 * control words change that state or feed the font and colour tables, and plain bytes become text.
 * Characters gather in a run that shares one CharState. A change of state, or the end of a
 * paragraph, flushes the run into the document through one cursor. Font and colour numbers are
 * looked up in the collected tables whenever a format is built.
 */
#include "RtfReader.h"

#include "Cp1252.h"
#include "FontNames.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace qb {
namespace {

// Deeper groups than this share the innermost state, so nesting costs no memory.
constexpr int MaxDepth = 256;
// Letters beyond this length are consumed but not kept, so a long run of letters cannot grow the
// name; a cut name usually matches no known word.
constexpr int MaxWordLength = 32;
// 24 half-points are 12 points, used at the start, after \plain, and for \fs without a number.
constexpr int DefaultHalfPoints = 24;
constexpr int MaxIndentTwips = 31680; // 22 inches, wider than any page
// At 96 pixels per inch, 1440 / 96 gives 15 twips per pixel; indents in twips are divided by this
// to get the document's margins.
constexpr double TwipsPerPixel = 15.0;

// Says where the current group's content goes: into shown text, nowhere, or into the font or
// colour table being read.
enum class Destination { Text, Skip, FontTable, ColorTable };

// The character formatting in force; text written under equal states shares one run, so == decides
// when a run must be flushed.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = DefaultHalfPoints;
    int font = -1; // -1: the document's default font
    int color = 0; // 0: the automatic colour
    bool operator==(const CharState&) const = default;
};

// Paragraph formatting in force, applied to the current block whenever text or a paragraph end is
// written.
struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;      // twips
    int firstLineIndent = 0; // twips, relative to the left indent
};

// Everything a closing brace restores.
struct GroupState {
    CharState chars;
    ParaState para;
    Destination destination = Destination::Text;
    int unicodeFallback = 1; // characters that stand in for each \u
};

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for a character that is not a hex digit, so readHexByte can stop.
int hexValue(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Destinations whose content is never shown.
bool isSkippedDestination(const QByteArray& word) {
    static const QList<QByteArray> skipped = {"stylesheet",
                                              "info",
                                              "pict",
                                              "object",
                                              "header",
                                              "headerl",
                                              "headerr",
                                              "headerf",
                                              "footer",
                                              "footerl",
                                              "footerr",
                                              "footerf",
                                              "footnote",
                                              "annotation",
                                              "fldinst",
                                              "listtable",
                                              "listoverridetable",
                                              "revtbl",
                                              "rsidtbl",
                                              "generator",
                                              "xmlnstbl",
                                              "themedata",
                                              "colorschememapping",
                                              "latentstyles",
                                              "datastore",
                                              "filetbl",
                                              "falt",
                                              "panose",
                                              "bkmkstart",
                                              "bkmkend",
                                              "txe",
                                              "xe",
                                              "tc"};
    return skipped.contains(word);
}

// Meant for one use: run consumes the input once and writes through m_cursor, which starts at the
// beginning of the document.
class Reader {
public:
    Reader(const QByteArray& rtf, QTextDocument& document) : m_in(rtf), m_cursor(&document) {}

    void run() {
        // Line breaks in the input are only layout; every byte other than a brace or a backslash
        // goes to plainByte.
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos++];
            if (c == '{') {
                openGroup();
            } else if (c == '}') {
                closeGroup();
            } else if (c == '\\') {
                readControl();
            } else if (c != '\r' && c != '\n') {
                plainByte(static_cast<unsigned char>(c));
            }
        }
        // The last run is written, and the final paragraph, which no \par ended, gets the
        // formatting in force at the end.
        flush();
        m_cursor.setBlockFormat(blockFormat());
    }

private:
    void openGroup() {
        // Beyond MaxDepth only a count is kept. The braces still match, but the deeper groups
        // change m_state with no saved copy, so their changes last until the group at MaxDepth
        // closes and restores its own state.
        if (m_stack.size() >= MaxDepth) {
            ++m_excessDepth;
            return;
        }
        m_stack.push_back(m_state);
    }

    void closeGroup() {
        m_skipFallback = 0;
        if (m_excessDepth > 0) {
            --m_excessDepth;
            return;
        }
        if (m_stack.empty()) {
            return; // an unmatched brace
        }
        // A font entry closed by its brace, with no ';', is still stored.
        if (m_state.destination == Destination::FontTable) {
            endFontEntry();
        }
        // Restoring the saved state undoes every formatting and destination change made inside the
        // group.
        m_state = m_stack.back();
        m_stack.pop_back();
    }

    void readControl() {
        if (m_pos >= m_in.size()) {
            return;
        }
        const char c = m_in[m_pos];
        if (isLetter(c)) {
            readControlWord();
            return;
        }
        ++m_pos;
        switch (c) {
        case '\'':
            readHexByte();
            break;
        case '\\':
        case '{':
        case '}':
            plainByte(static_cast<unsigned char>(c));
            break;
        case '~':
            character(0x00A0);
            break;
        case '_':
            character(0x2011);
            break;
        case '*':
            // An optional destination: none of them is shown.
            m_state.destination = Destination::Skip;
            break;
        // A backslash followed by a line break acts as \par.
        case '\r':
        case '\n':
            word("par", false, 0);
            break;
        default:
            break; // \- (optional hyphen) and unknown symbols show nothing
        }
    }

    // Reads \'hh as two hex digits that form a Windows-1252 byte; \'e9 gives 0xE9. A bad or
    // missing digit stops the read, and the digits already consumed are dropped.
    void readHexByte() {
        int value = 0;
        for (int i = 0; i < 2; ++i) {
            const int digit = m_pos < m_in.size() ? hexValue(m_in[m_pos]) : -1;
            if (digit < 0) {
                return;
            }
            value = value * 16 + digit;
            ++m_pos;
        }
        if (fallbackSkipped()) {
            return;
        }
        textChar(cp1252ToChar(static_cast<unsigned char>(value)).unicode());
    }

    void readControlWord() {
        QByteArray name;
        while (m_pos < m_in.size() && isLetter(m_in[m_pos])) {
            if (name.size() < MaxWordLength) {
                name.append(m_in[m_pos]);
            }
            ++m_pos;
        }
        bool negative = false;
        // A minus sign counts only when a digit follows; otherwise it is left for the main loop as
        // text.
        if (m_pos + 1 < m_in.size() && m_in[m_pos] == '-' && isDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        bool hasParam = false;
        long long value = 0;
        while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
            hasParam = true;
            // Clamped at each step so a long digit string cannot overflow: 99999999999 reads as
            // 2147483647.
            value = std::min<long long>(value * 10 + (m_in[m_pos] - '0'), 0x7FFFFFFF);
            ++m_pos;
        }
        // A single space ends the control word and belongs to it; any further space is text.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ') {
            ++m_pos;
        }
        const int param = static_cast<int>(negative ? -value : value);
        if (name == "bin") {
            // Raw binary data follows; it must not be read as text or control words.
            m_pos += std::min<qsizetype>(std::max(param, 0), m_in.size() - m_pos);
            return;
        }
        if (fallbackSkipped()) {
            return;
        }
        word(name, hasParam, param);
    }

    // Destination words are checked before the destination in force, so they set the group's
    // destination wherever they appear; all other words act by the current destination.
    void word(const QByteArray& name, bool hasParam, int param) {
        if (name == "fonttbl") {
            m_state.destination = Destination::FontTable;
            return;
        }
        if (name == "colortbl") {
            m_state.destination = Destination::ColorTable;
            return;
        }
        if (isSkippedDestination(name)) {
            m_state.destination = Destination::Skip;
            return;
        }
        switch (m_state.destination) {
        case Destination::Skip:
            return;
        case Destination::FontTable:
            // In the font table only \fN matters: it numbers the entry whose name the following
            // text gives.
            if (name == "f") {
                m_fontEntry = param;
            }
            return;
        case Destination::ColorTable:
            colorWord(name, param);
            return;
        case Destination::Text:
            textWord(name, hasParam, param);
            return;
        }
    }

    // Components are clamped to 0..255 and kept until the ';' that ends the entry.
    void colorWord(const QByteArray& name, int param) {
        const int component = std::clamp(param, 0, 255);
        if (name == "red") {
            m_red = component;
        } else if (name == "green") {
            m_green = component;
        } else if (name == "blue") {
            m_blue = component;
        } else {
            return;
        }
        m_colorGiven = true;
    }

    void textWord(const QByteArray& name, bool hasParam, int param) {
        CharState& chars = m_state.chars;
        ParaState& para = m_state.para;
        // A toggle with no number, or with a nonzero one, turns on; \b0 turns off.
        const bool on = !hasParam || param != 0;
        if (name == "par" || name == "sect" || name == "row") {
            endParagraph();
        } else if (name == "line") {
            textChar(QChar::LineSeparator);
        } else if (name == "tab" || name == "cell") {
            textChar('\t');
        } else if (name == "b") {
            chars.bold = on;
        } else if (name == "i") {
            chars.italic = on;
        } else if (name == "ul") {
            chars.underline = on;
        } else if (name == "ulnone") {
            chars.underline = false;
        } else if (name == "fs") {
            // The size is held between 2 and 2000 half-points, that is 1 to 1000 points.
            chars.halfPoints = hasParam ? std::clamp(param, 2, 2000) : DefaultHalfPoints;
        } else if (name == "f") {
            chars.font = param;
        } else if (name == "cf") {
            // An index into the colour table; charFormat decides whether the entry is used.
            chars.color = param;
        } else if (name == "plain") {
            chars = CharState{};
        } else if (name == "pard") {
            para = ParaState{};
        } else if (name == "ql") {
            para.alignment = Qt::AlignLeft;
        } else if (name == "qc") {
            para.alignment = Qt::AlignHCenter;
        } else if (name == "qr") {
            para.alignment = Qt::AlignRight;
        } else if (name == "qj") {
            para.alignment = Qt::AlignJustify;
        } else if (name == "li") {
            para.leftIndent = std::clamp(param, -MaxIndentTwips, MaxIndentTwips);
        } else if (name == "fi") {
            para.firstLineIndent = std::clamp(param, -MaxIndentTwips, MaxIndentTwips);
        } else if (name == "deff") {
            m_defaultFont = param;
        } else if (name == "uc") {
            m_state.unicodeFallback = std::clamp(param, 0, 16);
        } else if (name == "u") {
            unicodeChar(param);
        } else {
            symbolWord(name);
        }
    }

    void symbolWord(const QByteArray& name) {
        static const QHash<QByteArray, char16_t> symbols = {
            {"emdash", 0x2014},    {"endash", 0x2013},  {"bullet", 0x2022},
            {"lquote", 0x2018},    {"rquote", 0x2019},  {"ldblquote", 0x201C},
            {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002}};
        const auto found = symbols.constFind(name);
        if (found != symbols.constEnd()) {
            textChar(*found);
        }
    }

    void unicodeChar(int param) {
        // Values above 32767 are written as negative numbers.
        const int code = param < 0 ? param + 65536 : param;
        if (code >= 0 && code <= 0xFFFF) {
            textChar(static_cast<char16_t>(code));
        }
        m_skipFallback = m_state.unicodeFallback;
    }

    // The characters after \u that stand in for it are dropped, one per call.
    bool fallbackSkipped() {
        if (m_skipFallback == 0) {
            return false;
        }
        --m_skipFallback;
        return true;
    }

    void plainByte(unsigned char byte) {
        if (fallbackSkipped()) {
            return;
        }
        switch (m_state.destination) {
        case Destination::Text:
            // Control bytes other than tab are dropped from text and from font names.
            if (byte == '\t') {
                textChar('\t');
            } else if (byte >= 0x20) {
                textChar(cp1252ToChar(byte).unicode());
            }
            break;
        case Destination::FontTable:
            // A ';' ends a font table entry, whose name is the text gathered before it.
            if (byte == ';') {
                endFontEntry();
            } else if (byte >= 0x20) {
                m_fontName.append(cp1252ToChar(byte));
            }
            break;
        case Destination::ColorTable:
            if (byte == ';') {
                // Each ';' appends one entry, so position N in the list matches \cfN. An entry
                // with no components becomes an invalid QColor, which charFormat skips.
                m_colors.append(m_colorGiven ? QColor(m_red, m_green, m_blue) : QColor());
                m_red = m_green = m_blue = 0;
                m_colorGiven = false;
            }
            break;
        case Destination::Skip:
            break;
        }
    }

    void character(char16_t code) {
        if (!fallbackSkipped() && m_state.destination == Destination::Text) {
            textChar(code);
        }
    }

    // The trimmed name is stored under its number only when both are known, so an unnumbered or
    // blank entry is dropped. QHash::insert lets a later entry with the same number replace the
    // earlier one.
    void endFontEntry() {
        if (m_fontEntry >= 0 && !m_fontName.trimmed().isEmpty()) {
            m_fonts.insert(m_fontEntry, m_fontName.trimmed());
        }
        m_fontEntry = -1;
        m_fontName.clear();
    }

    void textChar(char16_t code) {
        if (m_state.destination != Destination::Text) {
            return;
        }
        // A change of character state closes the run, so each run is inserted with a single
        // format.
        if (!(m_state.chars == m_runChars)) {
            flush();
            m_runChars = m_state.chars;
        }
        // Surrogate halves are kept only as pairs.
        if (m_pendingHigh != 0) {
            if (QChar::isLowSurrogate(code)) {
                m_run.append(QChar(m_pendingHigh));
                m_run.append(QChar(code));
                m_pendingHigh = 0;
                return;
            }
            // A high half not followed by a low half becomes U+FFFD, and the new character is then
            // handled on its own.
            m_run.append(QChar(QChar::ReplacementCharacter));
            m_pendingHigh = 0;
        }
        if (QChar::isHighSurrogate(code)) {
            m_pendingHigh = code;
        } else if (QChar::isLowSurrogate(code)) {
            m_run.append(QChar(QChar::ReplacementCharacter));
        } else {
            m_run.append(QChar(code));
        }
    }

    // The ending block takes the paragraph state in force at \par, and the new block starts with
    // the same paragraph and character formats.
    void endParagraph() {
        flush();
        m_cursor.setBlockFormat(blockFormat());
        m_cursor.insertBlock(blockFormat(), charFormat(m_state.chars));
    }

    void flush() {
        // A high surrogate still waiting at a flush has no partner, so it is written as U+FFFD.
        if (m_pendingHigh != 0) {
            m_run.append(QChar(QChar::ReplacementCharacter));
            m_pendingHigh = 0;
        }
        if (m_run.isEmpty()) {
            return;
        }
        // setBlockFormat applies to the whole current block, so the last paragraph state before
        // \par is the one the paragraph keeps.
        m_cursor.setBlockFormat(blockFormat());
        m_cursor.insertText(m_run, charFormat(m_runChars));
        m_run.clear();
    }

    QTextCharFormat charFormat(const CharState& chars) const {
        QTextCharFormat format;
        format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(chars.italic);
        format.setFontUnderline(chars.underline);
        format.setFontPointSize(chars.halfPoints / 2.0);
        // A negative font number means the \deff default. An unknown number gives an empty family,
        // and the document's default font stays in effect.
        const QString family = m_fonts.value(chars.font < 0 ? m_defaultFont : chars.font);
        if (!family.isEmpty()) {
            format.setFontFamilies({installedFontFamily(family)});
        }
        // Index 0, out-of-range numbers and invalid entries set no foreground, so the automatic
        // colour remains.
        if (chars.color > 0 && chars.color < m_colors.size() && m_colors[chars.color].isValid()) {
            format.setForeground(m_colors[chars.color]);
        }
        return format;
    }

    QTextBlockFormat blockFormat() const {
        const ParaState& para = m_state.para;
        QTextBlockFormat format;
        format.setAlignment(para.alignment);
        // \li720 gives 720 / 15, a margin of 48 pixels.
        format.setLeftMargin(para.leftIndent / TwipsPerPixel);
        format.setTextIndent(para.firstLineIndent / TwipsPerPixel);
        return format;
    }

    // The input is held by reference, so it must outlive the Reader, as it does within readRtf.
    const QByteArray& m_in;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;

    GroupState m_state;
    std::vector<GroupState> m_stack;
    // Braces opened past MaxDepth and not yet closed.
    int m_excessDepth = 0;
    int m_skipFallback = 0;

    QHash<int, QString> m_fonts;
    // Used for text with no \f; it stays 0 until \deff sets it.
    int m_defaultFont = 0;
    int m_fontEntry = -1;
    QString m_fontName;

    QList<QColor> m_colors;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colorGiven = false;

    // Characters not yet written to the document, all in the format of m_runChars.
    QString m_run;
    CharState m_runChars;
    // A high surrogate waiting for its low half, or 0 when there is none.
    char16_t m_pendingHigh = 0;
};

} // namespace

// Clearing first means the result holds only this input, and the Reader's cursor starts at the
// document's beginning.
void readRtf(const QByteArray& rtf, QTextDocument& document) {
    document.clear();
    Reader(rtf, document).run();
}

} // namespace qb
