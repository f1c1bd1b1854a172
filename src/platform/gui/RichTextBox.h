#pragma once

#include "Control.h"
#include "Status.h"

#include <QTextBrowser>

namespace qb {

class Printer;

// A read-only view of a rich-text page; the user can select and copy text but not edit it.
// Without a text cursor to show, a dotted frame inside its border shows that it has the focus.
class RichTextBox : public Control<QTextBrowser> {
public:
    RichTextBox(QWidget* parent, const QString& name, const Place& place);

    // The largest page the view reads: reading a larger one would hold the program up for long.
    static constexpr qint64 MaxPageBytes = 4 * 1024 * 1024;

    // Shows the rich-text file. One that is missing, is not a file, is larger than MaxPageBytes
    // or cannot be read leaves the view empty; the failure names the file and the reason.
    Status loadFile(const QString& path);
    // The selected text when the user has selected some, otherwise the whole document.
    void printSelection(Printer& printer) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
};

} // namespace qb
