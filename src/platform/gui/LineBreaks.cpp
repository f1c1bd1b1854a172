/*
 * Turns text from callers into the form Qt shows, by walking each string one character at a time
 * into a new string reserved at the input's size. normalizeLineBreaks folds each break pair or
 * lone break into one LF; withoutAccessKeys drops each access-key ampersand.
 */
#include "LineBreaks.h"

namespace qb {

QString normalizeLineBreaks(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            const QChar partner = c == u'\r' ? u'\n' : u'\r';
            // A break followed by its partner is swallowed with it, so "a\r\n\r\nb" gives two
            // breaks, not four.
            if (i + 1 < text.size() && text.at(i + 1) == partner) {
                ++i;
            }
            result.append(u'\n');
        } else {
            result.append(c);
        }
    }
    return result;
}

QString withoutAccessKeys(const QString& caption) {
    QString result;
    result.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A trailing "&" has no next character and is kept as it stands.
        if (caption.at(i) == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        result.append(caption.at(i));
    }
    return result;
}

} // namespace qb
