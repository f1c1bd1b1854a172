#include "Label.h"

#include "LineBreaks.h"

#include <QResizeEvent>
#include <QTextLayout>

namespace qb {

namespace {

// The text with a line break wherever a line has to end within the width: at a word boundary
// where there is one, else inside the word.
QString brokenToWidth(const QString& text, const QFont& font, int width) {
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        if (paragraph.isEmpty()) {
            lines.append(QString());
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString shown = paragraph.mid(line.textStart(), line.textLength());
            while (shown.endsWith(u' ')) {
                shown.chop(1);
            }
            lines.append(shown);
        }
        layout.endLayout();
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

void Label::resizeEvent(QResizeEvent* event) {
    Control<QLabel>::resizeEvent(event);
    if (m_breakLongWords && event->size().width() != event->oldSize().width()) {
        showCaption();
    }
}

void Label::showCaption() {
    const QString shown = withoutAccessKeys(normalizeLineBreaks(m_caption));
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
