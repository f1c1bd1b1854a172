#pragma once

#include "PrintTarget.h"

#include <QImage>
#include <vector>

namespace qb {

struct RecordedPrint {
    enum class Kind { Text, NewPage, Window, RichText, DocumentEnd, DocumentAbort };
    Kind kind = Kind::Text;
    QString text;     // the text item, or the plain text of printed rich text
    TextStyle style;  // text items only
    QPointF position; // text items: top-left corner, twips
    QRectF area;      // window images: where on the page, twips
    QImage image;     // window images: the window as printed, one pixel per pixel
};

// A print target for tests: it keeps everything printed, in order, instead of putting it on paper.
class RecordingPrintTarget : public PrintTarget {
public:
    const std::vector<RecordedPrint>& items() const { return m_items; }
    int endedDocuments() const;
    // Text items only, in print order.
    std::vector<RecordedPrint> texts() const;

    // The next document fails to begin with this error text, as a missing printer would.
    void failNextDocument(const QString& error) { m_failure = error; }
    // The next new page fails with this error text, as a printer that stops midway would.
    void failNextPage(const QString& error) { m_pageFailure = error; }

    Status beginDocument() override;
    void drawText(const QString& text, const TextStyle& style, QPointF topLeft) override;
    Status newPage() override;
    void drawWindow(QWidget& window, const QRectF& area) override;
    Status drawRichText(const QTextDocument& document) override;
    Status endDocument() override;
    void abortDocument() override;
    // As a printer: no file.
    QString documentFile() const override { return {}; }

private:
    std::vector<RecordedPrint> m_items;
    QString m_failure;
    QString m_pageFailure;
};

} // namespace qb
