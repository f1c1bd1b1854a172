/*
 * Runs the PDF command-line tools for tests and returns their standard output, failing the test on
 * a hang or a nonzero exit.
 */
#include "PdfTools.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace qb::testing {

QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Waits up to 30000 ms; the output is still read and returned after a failed expectation.
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// -f and -l both set to the page number limit pdftotext to that one page, and "-" sends the text
// to standard output.
QString pdfPageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"),
                    number, pdf, QStringLiteral("-")});
}

} // namespace qb::testing
