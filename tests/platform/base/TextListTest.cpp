/*
 * Runs a script of edits on a TextList and on a QStringList side by side. After each edit it
 * checks that both hold the same texts, that indexOf agrees for every text, and that a copy of the
 * TextList taken before the edit still holds its old texts.
 */
#include "TextList.h"

#include <QStringList>
#include <gtest/gtest.h>

using qb::TextList;

namespace {

// Reads the list back through size and text so it can be compared as a QStringList.
QStringList entries(const TextList& list) {
    QStringList texts;
    for (qsizetype i = 0; i < list.size(); ++i) {
        texts.append(list.text(i));
    }
    return texts;
}

// Joins the texts with | so a mismatch shows in the failure message as one readable string.
std::string shown(const QStringList& texts) {
    return texts.join(QLatin1Char('|')).toStdString();
}

} // namespace

// Every change of the list gives what the same change of a plain list of strings gives, and a
// copy taken before keeps what it held.
TEST(TextList, ChangesAsAListOfStringsAndCopiesKeepTheirTexts) {
    struct Step {
        const char* what;
        std::function<void(TextList&)> onList;
        std::function<void(QStringList&)> onStrings;
    };
    // A UTF-8 text with a non-ASCII letter, kept alive here because two steps capture it by
    // reference.
    const QByteArray utf8 = QStringLiteral("Hexachlorocyclohexane α-HCH").toUtf8();
    // The steps run in order on one list, so each index refers to what the earlier steps left, and
    // the appendUtf8 lengths are byte counts, 24 for the ASCII name.
    const Step steps[] = {
        {"append", [](TextList& l) { l.append(u"Benzene"); },
         [](QStringList& l) { l.append("Benzene"); }},
        {"append empty", [](TextList& l) { l.append(u""); }, [](QStringList& l) { l.append(""); }},
        {"append UTF-8 ASCII", [](TextList& l) { l.appendUtf8("Toluene of a longer name", 24); },
         [](QStringList& l) { l.append("Toluene of a longer name"); }},
        {"append UTF-8 beyond ASCII", [&](TextList& l) { l.appendUtf8(utf8.data(), utf8.size()); },
         [&](QStringList& l) { l.append(QString::fromUtf8(utf8)); }},
        {"insert first", [](TextList& l) { l.insert(0, u"Pyrene"); },
         [](QStringList& l) { l.insert(0, "Pyrene"); }},
        {"insert in the middle", [](TextList& l) { l.insert(2, u"Xylene"); },
         [](QStringList& l) { l.insert(2, "Xylene"); }},
        {"replace, same length", [](TextList& l) { l.replace(1, u"PYRENE!"); },
         [](QStringList& l) { l[1] = "PYRENE!"; }},
        {"replace, longer", [](TextList& l) { l.replace(0, u"Benzo[a]pyrene"); },
         [](QStringList& l) { l[0] = "Benzo[a]pyrene"; }},
        {"replace, shorter", [](TextList& l) { l.replace(3, u"X"); },
         [](QStringList& l) { l[3] = "X"; }},
        {"remove in the middle", [](TextList& l) { l.remove(2); },
         [](QStringList& l) { l.removeAt(2); }},
        {"remove last", [](TextList& l) { l.remove(l.size() - 1); },
         [](QStringList& l) { l.removeLast(); }},
        {"append a list",
         [](TextList& l) {
             // Appending a whole second list must add its texts after the existing ones.
             TextList more;
             more.append(u"Mirex");
             l.append(more);
         },
         [](QStringList& l) { l.append("Mirex"); }},
    };
    TextList list;
    list.reserve(16, 2); // less than it takes: room is only a hint
    QStringList strings;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Copies taken before the step, to prove the step changes only the list it is applied to.
        const TextList before = list;
        const QStringList beforeStrings = strings;
        step.onList(list);
        step.onStrings(strings);
        EXPECT_EQ(shown(entries(list)), shown(strings));
        EXPECT_EQ(shown(entries(before)), shown(beforeStrings)) << "a copy changed with the list";
        for (qsizetype i = 0; i < strings.size(); ++i) {
            // indexOf must agree with QStringList for every text the list now holds.
            EXPECT_EQ(list.indexOf(strings[i]), strings.indexOf(strings[i]));
        }
    }
    EXPECT_EQ(list.indexOf(u"Not there"), -1);
    // clear must leave the list empty after all the edits.
    list.clear();
    EXPECT_TRUE(list.isEmpty());
}
