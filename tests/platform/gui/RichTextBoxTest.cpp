#include "RichTextBox.h"
#include "Printer.h"
#include "ProgramFiles.h"
#include "RecordingPrintTarget.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

using Kind = qb::RecordedPrint::Kind;

class RichTextBoxTest : public testing::Test {
protected:
    RichTextBoxTest()
        : box(nullptr, "RichTextBox1", {0, 240, 9015, 5775}),
          printer(std::make_unique<qb::RecordingPrintTarget>()) {
        auto target = std::make_unique<qb::RecordingPrintTarget>();
        recorder = target.get();
        printer.setTarget(std::move(target));
    }

    QString write(const QByteArray& content) {
        const QString path = folder.filePath("page.rtf");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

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

TEST_F(RichTextBoxTest, MissingFileShowsAnEmptyView) {
    ASSERT_TRUE(box.loadFile(write("{\\rtf1 Earlier}")).ok());
    const qb::Status missing = box.loadFile(folder.filePath("absent.rtf"));
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.errorText().contains("absent.rtf"));
    EXPECT_TRUE(box.toPlainText().isEmpty());
}

TEST_F(RichTextBoxTest, BackColourFillsTheView) {
    box.setBackColor(0x404000);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(0, 0x40, 0x40));
}

TEST_F(RichTextBoxTest, PrintsTheWholeDocumentWithoutSelection) {
    ASSERT_TRUE(box.loadFile(write("{\\rtf1 Model {\\b calculations}\\par Page two}")).ok());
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
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[1].kind, Kind::NewPage);
    EXPECT_EQ(items[2].kind, Kind::RichText);
    EXPECT_EQ(items[3].kind, Kind::NewPage);
    EXPECT_EQ(items[4].text, "after");
}

} // namespace
