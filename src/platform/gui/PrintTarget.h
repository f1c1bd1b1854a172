#pragma once

#include "Status.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QTextDocument;
class QWidget;

namespace qb {

struct TextStyle {
    QString fontName;     // as the caller names it ("Arial")
    double fontSize = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const TextStyle&) const = default;
};

// The font a style prints in, sized in twips so that it can be measured and drawn in page units.
QFont twipFont(const TextStyle& style);

// Where the printer's output goes. Positions and areas are twips from the page's top-left corner;
// a document runs from beginDocument to endDocument.
class PrintTarget {
public:
    virtual ~PrintTarget() = default;

    virtual Status beginDocument() = 0;
    virtual void drawText(const QString& text, const TextStyle& style, QPointF topLeft) = 0;
    virtual Status newPage() = 0;
    // The window as the screen shows it, its visible controls only (see drawWindowAsShown).
    virtual void drawWindow(QWidget& window, const QRectF& area) = 0;
    // Lays the document out over as many pages as it needs, starting on the current page.
    virtual Status drawRichText(const QTextDocument& document) = 0;
    virtual Status endDocument() = 0;
    // Ends a document whose output failed on the way and throws it away: nothing of it is
    // printed or saved.
    virtual void abortDocument() = 0;
    // The full path of the file the last ended document was saved in for want of a printer;
    // empty when a printer took it.
    virtual QString documentFile() const = 0;
};

} // namespace qb
