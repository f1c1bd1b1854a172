/*
 * Checks the code-page conversions: single bytes to characters against a table, a round trip of
 * all 256 bytes, and the replacement of characters outside the code page by question marks,
 * together with what cp1252Holds reports.
 */
#include "Cp1252.h"

#include <gtest/gtest.h>

namespace {

struct ByteCase {
    unsigned char byte;
    char16_t code;
};

TEST(Cp1252, BytesToCharacters) {
    const ByteCase cases[] = {
        {0x41, u'A'},   {0x0D, 0x000D}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160},
        {0x96, 0x2013}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xA9, 0x00A9}, {0xB0, 0x00B0},
        {0xB2, 0x00B2}, {0xB3, 0x00B3}, {0xB5, 0x00B5}, {0xFF, 0x00FF},
    };
    for (const ByteCase& c : cases) {
        // The byte is printed as a number, not as a character, when a case fails.
        EXPECT_EQ(qb::cp1252ToChar(c.byte).unicode(), c.code) << int(c.byte);
    }
}

// Decoding and re-encoding every byte value must give the same bytes back, so no byte decodes to a
// character the encoder would replace.
TEST(Cp1252, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all.append(static_cast<char>(b));
    }
    EXPECT_EQ(qb::toCp1252(qb::fromCp1252(all)), all);
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    struct TextCase {
        QString text;
        QByteArray bytes;
        bool held; // no character replaced
    };
    // One question mark stands for each unrepresentable character, including one outside the basic
    // plane. A literal question mark in the text still counts as held. The first byte string is
    // split so the C is not read as part of the preceding hex escape.
    const TextCase cases[] = {
        {QStringLiteral("µg/m³ 25°C"),
         QByteArray("\xB5g/m\xB3 25\xB0"
                    "C"),
         true},
        {QString(QChar(0x20AC)) + QChar(0x2122), QByteArray("\x80\x99"), true},
        {QStringLiteral("Why?"), QByteArray("Why?"), true},
        {QString(QChar(0x0394)) + QStringLiteral("x"), QByteArray("?x"), false}, // Greek delta
        {QString::fromUcs4(U"\U0001F600", 1) + QStringLiteral("!"), QByteArray("?!"),
         false},                                          // one ? per character
        {QString(QChar(0xD800)), QByteArray("?"), false}, // lone surrogate
        {QStringLiteral("\u05d0?"), QByteArray("??"), false},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(qb::toCp1252(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(qb::cp1252Holds(c.text), c.held) << c.text.toStdString();
    }
}

} // namespace
