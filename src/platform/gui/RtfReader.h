#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace qb {

// Reads the rich text our pages are written in into a text document, replacing its content.
// Tolerant by design: unknown control words and destinations are skipped, and no input makes it
// crash or loop; whatever text it can make out is kept.
void readRtf(const QByteArray& rtf, QTextDocument& document);

} // namespace qb
