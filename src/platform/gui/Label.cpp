#include "Label.h"

#include "LineBreaks.h"
#include "Screen.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <limits>

namespace qb {

namespace {

// The length of the line that starts there, at most the width wide. Laid out over a piece of
// the paragraph a little longer than a line, so that a word of many lines is not searched to
// its end again for each of them.
qsizetype lineLength(QStringView paragraph, qsizetype start, const QFont& font, int width,
                     qsizetype piece) {
    for (;; piece *= 2) {
        const QString part = paragraph.mid(start, piece).toString();
        QTextLayout layout(part, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(width);
        const qsizetype length = std::max(line.textLength(), 1);
        layout.endLayout();
        if (length < part.size() || start + part.size() >= paragraph.size()) {
            return length;
        }
    }
}

// The text with a line break wherever a line has to end within the width: at a word boundary
// where there is one, else inside the word. Text past `maxLines` lines is left out, the last
// line shown then ending in an ellipsis; nothing past them is laid out.
QString brokenToWidth(const QString& text, const QFont& font, int width,
                      qsizetype maxLines = std::numeric_limits<qsizetype>::max()) {
    const qsizetype piece = 2 * width / std::max(1, QFontMetrics(font).averageCharWidth()) + 16;
    QStringList lines;
    for (const QStringView paragraph : QStringView(text).tokenize(u'\n')) {
        qsizetype start = 0;
        do {
            if (lines.size() == maxLines) {
                lines.back() =
                    QFontMetrics(font).elidedText(lines.back() + u'\u2026', Qt::ElideRight, width);
                return lines.join(u'\n');
            }
            const qsizetype length =
                paragraph.isEmpty() ? 0 : lineLength(paragraph, start, font, width, piece);
            QStringView shown = paragraph.mid(start, length);
            while (shown.endsWith(u' ')) {
                shown.chop(1);
            }
            lines.append(shown.toString());
            start += length;
        } while (start < paragraph.size());
    }
    return lines.join(u'\n');
}

// The whole text for a tooltip, kept on the widget's screen: wrapped to the screen's free width
// and cut past a screenful of lines.
QString fittedToScreen(const QString& text, const QWidget& widget) {
    const QRect area = availableArea(widget);
    const QFont font = QToolTip::font();
    // The tooltip's margin on each side; across, also its indent and a pixel it adds.
    const int margins = 2 * (1 + widget.style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth));
    const int lines = (area.height() - margins) / QFontMetrics(font).lineSpacing();
    return brokenToWidth(text, font, area.width() - margins - 2, std::max(lines, 1));
}

} // namespace

Label::Label(QWidget* parent, const QString& name, const Place& place, const QString& caption)
    : Control<QLabel>(parent, name, place) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAutoFillBackground(true);
    setMiddle(false);
    setAlignment(alignLeft);
    setCaption(caption);
}

void Label::setCaption(const QString& caption) {
    m_caption = caption;
    showCaption();
}

void Label::setBreakLongWords(bool breakLongWords) {
    m_breakLongWords = breakLongWords;
    showCaption();
}

void Label::setEllipsis(bool ellipsis) {
    m_ellipsis = ellipsis;
    showCaption();
}

void Label::resizeEvent(QResizeEvent* event) {
    Control<QLabel>::resizeEvent(event);
    if ((m_breakLongWords || m_ellipsis) && event->size().width() != event->oldSize().width()) {
        showCaption();
    }
}

void Label::showCaption() {
    const QString shown = withoutAccessKeys(normalizeLineBreaks(m_caption));
    if (m_ellipsis) {
        const QString cut = fontMetrics().elidedText(shown, Qt::ElideRight, contentsRect().width());
        setText(cut);
        setToolTip(cut == shown ? QString() : fittedToScreen(shown, *this));
        return;
    }
    setText(m_breakLongWords ? brokenToWidth(shown, font(), contentsRect().width()) : shown);
}

void Label::setAlignment(int alignment) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment == alignRight) {
        horizontal = Qt::AlignRight;
    } else if (alignment == alignCenter) {
        horizontal = Qt::AlignHCenter;
    }
    QLabel::setAlignment(horizontal | (QLabel::alignment() & Qt::AlignVertical_Mask));
}

void Label::setMiddle(bool middle) {
    QLabel::setAlignment((alignment() & Qt::AlignHorizontal_Mask) |
                         (middle ? Qt::AlignVCenter : Qt::AlignTop));
}

void Label::setTransparent(bool transparent) {
    setAutoFillBackground(!transparent);
}

void makeTitleStrip(Label& label) {
    label.setBackColor(titleStripColour);
    label.setForeColor(0xFFFFFF);
    label.setFontSpec(FontSpec{QStringLiteral("MS Sans Serif"), 9.75, true});
    label.setAlignment(alignCenter);
}

} // namespace qb
