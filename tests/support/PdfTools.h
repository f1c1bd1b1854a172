#pragma once

#include <QString>
#include <QStringList>

namespace qb::testing {

// Runs one of the PDF tools (pdftotext, pdfinfo, pdfimages, pdftoppm) and gives its standard
// output; the test fails where the tool does not finish or reports an error.
QString runTool(const QString& program, const QStringList& arguments);

// The text of one page (1-based) as pdftotext lays it out.
QString pdfPageText(const QString& pdf, int page);

} // namespace qb::testing
