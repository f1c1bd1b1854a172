#include "Label.h"

#include "LineBreaks.h"

namespace qb {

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
    setText(withoutAccessKeys(normalizeLineBreaks(caption)));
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
