/*
 * Tests a read-only rich-text view that loads RTF pages from disk and prints them through a
 * Printer. Each test writes its page into a temporary folder and loads it. It then checks the
 * plain text, the refusal message for paths that are not readable files, the view's colours, or
 * the items a recording print target receives. The printer owns the recording target and recorder
 * only borrows it, so recorder is valid only while printer lives.
 */
#include "RichTextBox.h"
#include "Printer.h"
#include "ProgramFiles.h"
#include "RecordingPrintTarget.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Kind = qb::RecordedPrint::Kind;

class RichTextBoxTest : public ::testing::Test {
protected:
    RichTextBoxTest()
        : box(nullptr, "RichTextBox1", {0, 240, 9015, 5775}),
          printer(std::make_unique<qb::RecordingPrintTarget>()) {
        // The printer is built with one recording target and then given a second. The raw pointer
        // is taken before the move, because setTarget takes ownership and the unique_ptr is empty
        // afterwards.
        auto target = std::make_unique<qb::RecordingPrintTarget>();
        recorder = target.get();
        printer.setTarget(std::move(target));
    }

    // Every call writes the same page.rtf, so a later write replaces the earlier page. A failed
    // open is reported, but the path is still returned.
    QString write(const QByteArray& content) {
        const QString path = folder.filePath("page.rtf");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // Declared first, so by the language's reverse order of destruction the folder outlives the
    // box and the printer.
    QTemporaryDir folder;
    qb::RichTextBox box;
    qb::Printer printer;
    qb::RecordingPrintTarget* recorder = nullptr;
};

TEST_F(RichTextBoxTest, LoadsAFileAndStaysReadOnly) {
    ASSERT_TRUE(box.loadFile(write("{\\rtf1 First\\par Second}")).ok());
    EXPECT_EQ(box.toPlainText(), "First\nSecond");
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_EQ(box.objectName(), "RichTextBox1");
}

// What stands where a page should: nothing, a folder, a pipe that would never end, or a file
// too large to read in good time. Each leaves the view empty and is named with its reason.
TEST_F(RichTextBoxTest, WhatIsNoPageLeavesTheViewEmptyAndSaysWhy) {
    struct Refused {
        const char* what;
        std::function<bool(const QString&)> make; // puts it at the path
        const char* reason;
    };
    // The missing case creates nothing and just reports success. The too-large case writes one
    // byte over MaxPageBytes, the smallest size that must be refused.
    const Refused cases[] = {
        {"missing", [](const QString&) { return true; }, "it is missing"},
        {"folder", [](const QString& path) { return QDir().mkdir(path); },
         "it is a folder, not a file"},
        {"pipe", [](const QString& path) { return mkfifo(QFile::encodeName(path), 0600) == 0; },
         "it is not a file"},
        {"too large",
         [](const QString& path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) &&
                    file.write(QByteArray(qb::RichTextBox::MaxPageBytes + 1, 'x')) ==
                        qb::RichTextBox::MaxPageBytes + 1;
         },
         "it is larger than 4 MB"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        // A readable page is loaded first, so the empty-view check proves that a refused load
        // clears what was shown rather than leaving it in place.
        ASSERT_TRUE(box.loadFile(write("{\\rtf1 Earlier}")).ok());
        const QString path = folder.filePath(QString::fromLatin1(c.what) + ".rtf");
        ASSERT_TRUE(c.make(path));
        const qb::Status refused = box.loadFile(path);
        EXPECT_FALSE(refused.ok());
        EXPECT_EQ(refused.errorText(), "The page " + path + " could not be shown: " +
                                           QString::fromLatin1(c.reason) + ".");
        EXPECT_TRUE(box.toPlainText().isEmpty());
    }
}

TEST_F(RichTextBoxTest, APageOfTheLargestSizeIsShown) {
    QByteArray page = "{\\rtf1 Top of the page\\par ";
    // The filler is MaxPageBytes minus the header minus one, which leaves exactly one byte for the
    // closing brace, so the file is the largest size still accepted.
    page += QByteArray(qb::RichTextBox::MaxPageBytes - page.size() - 1, 'x');
    page += '}';
    ASSERT_EQ(page.size(), qb::RichTextBox::MaxPageBytes);
    ASSERT_TRUE(box.loadFile(write(page)).ok());
    EXPECT_TRUE(box.toPlainText().startsWith("Top of the page\n"));
}

TEST_F(RichTextBoxTest, BackColourFillsTheView) {
    // The value is read as 0x00BBGGRR. In 0x404000 the low byte gives red 0x00, the next gives
    // green 0x40 and the top gives blue 0x40, so the base colour is QColor(0, 0x40, 0x40).
    box.setBackColor(0x404000);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(0, 0x40, 0x40));
}

TEST_F(RichTextBoxTest, PrintsTheWholeDocumentWithoutSelection) {
    ASSERT_TRUE(box.loadFile(write("{\\rtf1 Model {\\b calculations}\\par Page two}")).ok());
    // Nothing is selected after loading, so the whole document goes out as one RichText item,
    // followed by DocumentEnd once endDocument is called.
    box.printSelection(printer);
    ASSERT_TRUE(printer.endDocument().ok());
    const auto& items = recorder->items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, Kind::RichText);
    EXPECT_EQ(items[0].text, "Model calculations\nPage two");
    EXPECT_EQ(items[1].kind, Kind::DocumentEnd);
}

TEST_F(RichTextBoxTest, PrintsOnlyTheSelection) {
    ASSERT_TRUE(box.loadFile(write("{\\rtf1 Model {\\b calculations}\\par Page two}")).ok());
    QTextCursor cursor(box.document());
    // "Model " is six characters, so positions 6 to 18 select exactly the twelve letters of
    // "calculations", the bold group.
    cursor.setPosition(6);
    cursor.setPosition(18, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    box.printSelection(printer);
    ASSERT_TRUE(printer.endDocument().ok());
    EXPECT_EQ(recorder->items().at(0).text, "calculations");
}

TEST_F(RichTextBoxTest, RichTextAfterOtherOutputStartsANewPage) {
    ASSERT_TRUE(box.loadFile(write("{\\rtf1 Text}")).ok());
    printer.printLine({"before"});
    box.printSelection(printer);
    printer.printLine({"after"});
    const auto& items = recorder->items();
    // The five items are the "before" line, a NewPage because rich text follows other output, the
    // RichText, another NewPage before the next line, and "after". endDocument is never called, so
    // no DocumentEnd is recorded.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[1].kind, Kind::NewPage);
    EXPECT_EQ(items[2].kind, Kind::RichText);
    EXPECT_EQ(items[3].kind, Kind::NewPage);
    EXPECT_EQ(items[4].text, "after");
}

} // namespace
