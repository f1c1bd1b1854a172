// Renders an SVG drawing into an icon file (32x32 and 16x16 in one .ico) or, for looking at a
// drawing, into a PNG at the drawing's own size.
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

QImage render(QSvgRenderer& renderer, QSize size) {
    // The image starts fully transparent, so whatever the drawing leaves unpainted comes out
    // clear; render scales the drawing to the whole image.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

// One icon image as a 32-bit DIB: header with doubled height, BGRA rows bottom-up, then the
// 1-bit AND mask (rows padded to 32 bits), which old readers use for transparency.
QByteArray dibOf(const QImage& image) {
    QByteArray dib;
    QDataStream out(&dib, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const int w = image.width();
    const int h = image.height();
    // Each mask row takes one bit per pixel, rounded up to whole 32-bit words; for w = 16 or w =
    // 32 that is 4 bytes.
    const int maskStride = ((w + 31) / 32) * 4;
    // BITMAPINFOHEADER: size 40, width, doubled height covering colour rows and mask, 1 plane, 32
    // bits, no compression, then the image size. For 32x32 that size is 4096 + 128 = 4224.
    // Resolution and palette counts are zero.
    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(32) << quint32(0)
        << quint32(w * h * 4 + maskStride * h) << qint32(0) << qint32(0) << quint32(0)
        << quint32(0);
    // Rows run from the bottom up, as a positive height requires, and each pixel is written as B,
    // G, R, A bytes.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            out << quint8(qBlue(p)) << quint8(qGreen(p)) << quint8(qRed(p)) << quint8(qAlpha(p));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            // A set bit marks a fully transparent pixel; bits run from the high bit, so x = 9 sets
            // 0x40 in byte 1.
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), int(row.size()));
    }
    return dib;
}

bool writeIco(const std::vector<QImage>& images, const QString& path) {
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // ICONDIR: reserved 0, type 1 for an icon, then the image count.
    out << quint16(0) << quint16(1) << quint16(images.size());
    std::vector<QByteArray> dibs;
    for (const QImage& image : images)
        dibs.push_back(dibOf(image));
    // Image data begins after the 6-byte ICONDIR and one 16-byte entry per image, which is 38
    // bytes for two images. Each later offset grows by the size of the image before it.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Width and height are single bytes, which 32 and 16 fit. Colour count and reserved bytes
        // are 0, followed by planes 1, 32 bits, data size and offset.
        out << quint8(images[i].width()) << quint8(images[i].height()) << quint8(0) << quint8(0)
            << quint16(1) << quint16(32) << quint32(dibs[i].size()) << quint32(offset);
        offset += quint32(dibs[i].size());
    }
    for (const QByteArray& dib : dibs)
        out.writeRawData(dib.constData(), int(dib.size()));
    QFile target(path);
    // The whole file is built in memory and written at once; a short write reports failure.
    return target.open(QIODevice::WriteOnly) && target.write(file) == file.size();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // Exit code 2 means wrong usage, 1 an unreadable drawing or a failed write, and 0 success.
    if (argc != 3) {
        std::fprintf(stderr, "usage: svgtoimage drawing.svg out.ico|out.png\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString target = QString::fromLocal8Bit(argv[2]);
    // A .png name in any letter case gets one render at the drawing's default size; any other name
    // gets the two-size icon, 32x32 first.
    const bool ok =
        target.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
            ? render(renderer, renderer.defaultSize()).save(target, "PNG")
            : writeIco({render(renderer, {32, 32}), render(renderer, {16, 16})}, target);
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return ok ? 0 : 1;
}
