/*
 * Records each print call as a RecordedPrint, in call order, so tests can inspect text, pages,
 * window images and document ends instead of paper. Failures armed by failNextDocument and
 * failNextPage are handed out once, because takeFailure empties the stored text as it returns it.
 * Only the next beginDocument or newPage fails after arming. Window items hold an image of the
 * window drawn at its own pixel size.
 */
#include "RecordingPrintTarget.h"

#include "WindowDrawing.h"

#include <QPainter>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace qb {
namespace {

// Builds a record with only its kind set; every other field keeps its default.
RecordedPrint ofKind(RecordedPrint::Kind kind) {
    RecordedPrint item;
    item.kind = kind;
    return item;
}

// The error text once, as a failure; success when there is none.
Status takeFailure(QString& error) {
    if (error.isEmpty()) {
        return Status::success();
    }
    // std::exchange returns the text and leaves the member empty, so the same failure is never
    // reported twice.
    return Status::failure(std::exchange(error, QString()));
}

} // namespace

int RecordingPrintTarget::endedDocuments() const {
    return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), [](const auto& item) {
        return item.kind == RecordedPrint::Kind::DocumentEnd;
    }));
}

std::vector<RecordedPrint> RecordingPrintTarget::texts() const {
    std::vector<RecordedPrint> result;
    std::copy_if(m_items.begin(), m_items.end(), std::back_inserter(result),
                 [](const auto& item) { return item.kind == RecordedPrint::Kind::Text; });
    return result;
}

// A successful begin records nothing, since the document shows only through its later items; a
// failed begin leaves no trace either.
Status RecordingPrintTarget::beginDocument() {
    return takeFailure(m_failure);
}

void RecordingPrintTarget::drawText(const QString& text, const TextStyle& style, QPointF topLeft) {
    RecordedPrint item;
    item.text = text;
    item.style = style;
    item.position = topLeft;
    m_items.push_back(item);
}

Status RecordingPrintTarget::newPage() {
    // A failed page is not recorded, so the items end where the output stopped.
    if (const Status failed = takeFailure(m_pageFailure); !failed.ok()) {
        return failed;
    }
    m_items.push_back(ofKind(RecordedPrint::Kind::NewPage));
    return Status::success();
}

void RecordingPrintTarget::drawWindow(QWidget& window, const QRectF& area) {
    RecordedPrint item = ofKind(RecordedPrint::Kind::Window);
    item.area = area;
    // The image is filled transparent so pixels that drawWindowAsShown leaves untouched stay
    // clear.
    item.image = QImage(window.size(), QImage::Format_ARGB32);
    item.image.fill(Qt::transparent);
    QPainter painter(&item.image);
    drawWindowAsShown(painter, window);
    // Painting is ended before the image is copied into the list, so the copy holds the finished
    // picture.
    painter.end();
    m_items.push_back(item);
}

Status RecordingPrintTarget::drawRichText(const QTextDocument& document) {
    RecordedPrint item = ofKind(RecordedPrint::Kind::RichText);
    // Only the plain text is kept; the formatting of rich text is not recorded.
    item.text = document.toPlainText();
    m_items.push_back(item);
    return Status::success();
}

Status RecordingPrintTarget::endDocument() {
    m_items.push_back(ofKind(RecordedPrint::Kind::DocumentEnd));
    return Status::success();
}

void RecordingPrintTarget::abortDocument() {
    m_items.push_back(ofKind(RecordedPrint::Kind::DocumentAbort));
}

} // namespace qb
