/*
 * Converts between Windows-1252 bytes and Qt text one character at a time. Reading maps bytes 0x80
 * to 0x9F through the table and every other byte to the code of the same value. Writing reverses
 * this, searching the table only for codes outside the two ranges that map to themselves.
 */
#include "Cp1252.h"

#include <QList>
#include <algorithm>
#include <array>

namespace qb {
namespace {

// Bytes 0x80 to 0x9F; the undefined ones map to themselves.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char byteFor(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        return static_cast<char>(code);
    }
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == code) {
            // A code found at table index i becomes byte 0x80 + i, the inverse of cp1252ToChar.
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

QChar cp1252ToChar(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return QChar(HighControls[byte - 0x80]);
    }
    return QChar(byte);
}

QString fromCp1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        text.append(cp1252ToChar(static_cast<unsigned char>(byte)));
    }
    return text;
}

QByteArray toCp1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (char32_t code : text.toUcs4()) {
        bytes.append(byteFor(code));
    }
    return bytes;
}

bool cp1252Holds(const QString& text) {
    const QList<uint> codes = text.toUcs4();
    return std::all_of(codes.begin(), codes.end(),
                       [](uint code) { return code == U'?' || byteFor(code) != '?'; });
}

} // namespace qb
