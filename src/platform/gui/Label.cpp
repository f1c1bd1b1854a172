#include "Label.h"

#include "LineBreaks.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QTextLayout>

#include <algorithm>

namespace qb {

namespace {

// The length of the line that starts there, at most the width wide. Laid out over a piece of
// the paragraph a little longer than a line, so that a word of many lines is not searched to
// its end again for each of them.
qsizetype lineLength(const QString& paragraph, qsizetype start, const QFont& font, int width,
                     qsizetype piece) {
    for (;; piece *= 2) {
        const QString part = paragraph.mid(start, piece);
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
// where there is one, else inside the word.
QString brokenToWidth(const QString& text, const QFont& font, int width) {
    const qsizetype piece = 2 * width / std::max(1, QFontMetrics(font).averageCharWidth()) + 16;
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        if (paragraph.isEmpty()) {
            lines.append(QString());
            continue;
        }
        for (qsizetype start = 0; start < paragraph.size();) {
            const qsizetype length = lineLength(paragraph, start, font, width, piece);
            QString shown = paragraph.mid(start, length);
            while (shown.endsWith(u' ')) {
                shown.chop(1);
            }
            lines.append(shown);
            start += length;
        }
    }
    return lines.join(u'\n');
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
        setToolTip(cut == shown ? QString() : shown);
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
