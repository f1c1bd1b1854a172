#pragma once

#include "PrintTarget.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <variant>

class QTextDocument;
class QWidget;

namespace qb {

// Moves the print position to a character column of the line (see Printer::columnX).
struct ColumnStop {
    int column;
};

// One item of a printed line: a text, a number in the printer's own form, or a column stop.
class PrintItem {
public:
    PrintItem(const QString& text) : m_value(text) {}
    PrintItem(const char* text) : m_value(QString::fromUtf8(text)) {}
    PrintItem(float number) : m_value(number) {}
    PrintItem(ColumnStop stop) : m_value(stop) {}

    const std::variant<QString, float, ColumnStop>& value() const { return m_value; }

private:
    std::variant<QString, float, ColumnStop> m_value;
};

// The program's printer. Positions are twips from the top-left corner of an A4 page; the font,
// its size and style are kept until changed, across pages and documents. A document opens with
// the first output and goes to the destination as a whole at endDocument. A failure stops the
// document's further output and is returned by endDocument.
class Printer {
public:
    // Character column n starts (n - 1) column widths from the page's left edge, on every line.
    static constexpr double ColumnWidthTwips = 86;

    // The program-wide printer: the default system printer, else PDF files in Printouts/ beside
    // the program.
    static Printer& instance();

    explicit Printer(std::unique_ptr<PrintTarget> target);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Replaces the destination (tests record instead of printing); an open document is dropped.
    void setTarget(std::unique_ptr<PrintTarget> target);

    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    const TextStyle& style() const { return m_style; }

    void setCurrentX(double twips) { m_x = twips; }
    void setCurrentY(double twips) { m_y = twips; }
    double currentX() const { return m_x; }
    double currentY() const { return m_y; }

    // Prints the items one after the other and stays on the line.
    void print(std::initializer_list<PrintItem> items);
    // Prints the items, then ends the line; without items it ends the open line or, when none is
    // open, prints an empty line. Either way the position moves down one line height of the
    // current size and back to the left edge.
    void printLine(std::initializer_list<PrintItem> items = {});
    void newPage();
    // The window as it would look shown, with only its visible controls, drawn onto the page
    // (see drawWindowAsShown); the window itself is never shown. Placed at the current y,
    // centred, shrunk to fit the page if needed.
    void printWindow(QWidget& window);
    // The document laid out on pages of its own, from the top of the next unused page.
    void printRichText(const QTextDocument& document);
    Status endDocument();
    // The full path of the file the last document that ended well was saved in for want of a
    // printer; empty when it went to a printer, failed or held nothing.
    QString documentFile() const { return m_documentFile; }

    static double columnX(int column);
    // The printer's own text of a number: the program's one number-to-text conversion.
    static QString numberText(float number);
    double lineHeight() const;

private:
    bool ensureDocument();
    void printItem(const PrintItem& item);
    void printText(const QString& text);
    void moveToColumn(int column);
    void endLine();
    void breakPageIfFull(double height);
    void startPage();

    std::unique_ptr<PrintTarget> m_target;
    TextStyle m_style{QStringLiteral("Arial")};
    double m_x = 0;
    double m_y = 0;
    bool m_documentOpen = false;
    bool m_targetOpen = false;
    bool m_lineOpen = false;
    bool m_pageUsed = false;
    Status m_failure = Status::success();
    QString m_documentFile;
};

} // namespace qb
