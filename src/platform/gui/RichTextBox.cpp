#include "RichTextBox.h"

#include "Printer.h"
#include "RtfReader.h"

#include <QDir>
#include <QFile>
#include <QTextDocumentFragment>

namespace qb {

RichTextBox::RichTextBox(QWidget* parent, const QString& name, const Place& place)
    : Control<QTextBrowser>(parent, name, place) {
    setReadOnly(true);
    setOpenLinks(false);
}

Status RichTextBox::loadFile(const QString& path) {
    document()->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Status::failure(
            QStringLiteral("The page %1 could not be read.").arg(QDir::toNativeSeparators(path)));
    }
    readRtf(file.readAll(), *document());
    // A page opens at its top, not where the reader left the cursor.
    moveCursor(QTextCursor::Start);
    return Status::success();
}

void RichTextBox::printSelection(Printer& printer) const {
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        printer.printRichText(*document());
        return;
    }
    QTextDocument selected;
    selected.setDefaultFont(document()->defaultFont());
    QTextCursor(&selected).insertFragment(cursor.selection());
    printer.printRichText(selected);
}

} // namespace qb
