#include "RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

// Text documents need a GUI application for their fonts.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QTextDocument document;
    qb::readRtf(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                document);
    // Reading the result back walks every block and format the reader made.
    static_cast<void>(document.toPlainText());
    static_cast<void>(document.blockCount());
    return 0;
}
