#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace qb {

// The Windows-1252 code page, which the program's own text files are written in.
// The five bytes the code page leaves undefined read as the control character of the same value.
QChar cp1252ToChar(unsigned char byte);
QString fromCp1252(const QByteArray& bytes);

// A character the code page cannot hold becomes "?" (one per character, surrogate pairs included).
QByteArray toCp1252(const QString& text);
// Whether the code page holds every character of the text, so that toCp1252 replaces none.
bool cp1252Holds(const QString& text);

} // namespace qb
