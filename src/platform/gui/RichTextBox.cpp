/*
 * Shows a rich-text file read-only, and prints either the file or the user's selection. loadFile
 * checks the path and size before reading, then hands the bytes to readRtf. Each refusal comes
 * back as one failure message that names the file. The view shows no text cursor, so paintEvent
 * draws a dotted frame while the view has the focus. The focus and scroll handlers repaint the
 * viewport, so the frame appears, disappears, and follows the visible area.
 */
#include "RichTextBox.h"

#include "Printer.h"
#include "RtfReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTextDocumentFragment>

namespace qb {

RichTextBox::RichTextBox(QWidget* parent, const QString& name, const Place& place)
    : Control<QTextBrowser>(parent, name, place) {
    setReadOnly(true);
    // Clicking a link does not make the browser navigate anywhere by itself.
    setOpenLinks(false);
}

Status RichTextBox::loadFile(const QString& path) {
    // The document is cleared first, so every refusal below leaves the view empty.
    document()->clear();
    const auto refused = [&path](const QString& reason) {
        return Status::failure(QStringLiteral("The page %1 could not be shown: %2.")
                                   .arg(QDir::toNativeSeparators(path), reason));
    };
    const QFileInfo info(path);
    if (!info.exists()) {
        return refused(QStringLiteral("it is missing"));
    }
    if (info.isDir()) {
        return refused(QStringLiteral("it is a folder, not a file"));
    }
    // A pipe or a device would never end.
    if (!info.isFile()) {
        return refused(QStringLiteral("it is not a file"));
    }
    // MaxPageBytes >> 20 gives the size in MB: 4 * 1024 * 1024 >> 20 is 4.
    const QString tooLarge = QStringLiteral("it is larger than %1 MB").arg(MaxPageBytes >> 20);
    if (info.size() > MaxPageBytes) {
        return refused(tooLarge);
    }
    QFile file(path);
    const auto unreadable = [&refused, &file] {
        return refused(QStringLiteral("it cannot be read (%1)").arg(file.errorString()));
    };
    if (!file.open(QIODevice::ReadOnly)) {
        return unreadable();
    }
    // It may have grown since it was measured.
    const QByteArray page = file.read(MaxPageBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return unreadable();
    }
    if (page.size() > MaxPageBytes) {
        return refused(tooLarge);
    }
    readRtf(page, *document());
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
    // A separate document is built from the selection and given the view's default font, so
    // unstyled text prints in the same face as on screen.
    QTextDocument selected;
    selected.setDefaultFont(document()->defaultFont());
    QTextCursor(&selected).insertFragment(cursor.selection());
    printer.printRichText(selected);
}

void RichTextBox::paintEvent(QPaintEvent* event) {
    Control<QTextBrowser>::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is shrunk inside the viewport so the whole dotted line lands within the area
    // that is drawn.
    painter.drawRect(viewport()->rect().adjusted(1, 1, -2, -2));
}

void RichTextBox::focusInEvent(QFocusEvent* event) {
    Control<QTextBrowser>::focusInEvent(event);
    viewport()->update();
}

void RichTextBox::focusOutEvent(QFocusEvent* event) {
    Control<QTextBrowser>::focusOutEvent(event);
    viewport()->update();
}

// Scrolling moves the drawn pixels, the frame with them: it is drawn again in its place.
void RichTextBox::scrollContentsBy(int dx, int dy) {
    // The base class scrolls first; the update then repaints the whole viewport, so the frame is
    // drawn again at the viewport's edges.
    Control<QTextBrowser>::scrollContentsBy(dx, dy);
    if (hasFocus()) {
        viewport()->update();
    }
}

} // namespace qb
