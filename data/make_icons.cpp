// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the application icon from the 32x32 computer picture: an SVG with one
// rect per run of pixels of one colour, and PNGs at the hicolor theme's sizes
// scaled by whole pixels, without blur; and the same PNGs in one Windows icon.
//   make_icons PICTURE.xpm OUTPUT_DIR ICON_NAME ICON.ico

#include <QBuffer>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <QTextStream>

#include <array>
#include <cstdio>

namespace {

// Turns one picture into icon files in three formats. main loads it once, has writeSvg trace its
// pixels, then scales it to each size, saves every result as a PNG and keeps it in a list.
// writeIco encodes that list again into a single file, so it runs last. Each step reports failure
// by its result, and main stops at the first one, leaving the files already written in place.
bool writeSvg(const QImage& picture, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream out(&file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << picture.width() << "\" height=\""
        << picture.height() << "\" viewBox=\"0 0 " << picture.width() << ' ' << picture.height()
        << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < picture.height(); ++y) {
        int x = 0;
        while (x < picture.width()) {
            const QRgb colour = picture.pixel(x, y);
            int end = x + 1;
            // Extends the run to the first different pixel: three equal pixels from x = 0 end at 3
            // and give one rect of width 3.
            while (end < picture.width() && picture.pixel(end, y) == colour)
                ++end;
            // Fully transparent runs draw nothing, but x still moves past them.
            if (qAlpha(colour) != 0) {
                out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << QColor(colour).name(QColor::HexRgb) << '"';
                if (qAlpha(colour) != 255)
                    out << " fill-opacity=\"" << QString::number(qAlpha(colour) / 255.0, 'f', 3)
                        << '"';
                out << "/>\n";
            }
            x = end;
        }
    }
    out << "</svg>\n";
    // The stream buffers its text, so a write error may show only after this flush.
    out.flush();
    return file.error() == QFileDevice::NoError;
}

// A Windows icon of PNG images (read by Windows since Vista), the largest last.
bool writeIco(const QList<QImage>& icons, const QString& path) {
    // Built side by side, because each directory entry needs the size and offset of its image,
    // while the file holds all entries before the first image.
    QByteArray directory, images;
    QDataStream entries(&directory, QIODevice::WriteOnly);
    entries.setByteOrder(QDataStream::LittleEndian);
    // A 6-byte header plus 16 bytes per entry: with eight icons the first image starts at 6 + 128
    // = 134.
    const auto headerSize = quint32(6 + 16 * icons.size());
    for (const QImage& icon : icons) {
        QBuffer png;
        if (!png.open(QIODevice::WriteOnly) || !icon.save(&png, "PNG")) return false;
        // 0 stands for 256 in a byte.
        entries << quint8(icon.width() % 256) << quint8(icon.height() % 256) << quint8(0)
                << quint8(0) << quint16(1) << quint16(32) << quint32(png.data().size())
                << quint32(headerSize + quint32(images.size()));
        // Appended after the entry is written, so that images.size() above is still the offset of
        // this image.
        images += png.data();
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(icons.size());
    // Raw writes, since streaming a QByteArray with << would put its length in front of the bytes.
    out.writeRawData(directory.constData(), int(directory.size()));
    out.writeRawData(images.constData(), int(images.size()));
    return out.status() == QDataStream::Ok && file.flush();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fputs("usage: make_icons PICTURE.xpm OUTPUT_DIR ICON_NAME ICON.ico\n", stderr);
        return 2;
    }
    // ARGB32 gives writeSvg an alpha value for every pixel. A failed load stays null through the
    // conversion, so one check covers it.
    const QImage picture =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "make_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir theme(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);

    const QString scalable = QStringLiteral("scalable/apps");
    if (!theme.mkpath(scalable) ||
        !writeSvg(picture,
                  theme.filePath(scalable + QLatin1Char('/') + name + QStringLiteral(".svg")))) {
        std::fprintf(stderr, "make_icons: cannot write the SVG icon\n");
        return 1;
    }
    // Ascending, as writeIco expects the largest last; 256 is also the largest size an entry's
    // byte can express.
    constexpr std::array sizes{16, 22, 24, 32, 48, 64, 128, 256};
    QList<QImage> icons;
    for (const int size : sizes) {
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        // FastTransformation copies source pixels without blending, so no new colours appear: at
        // 64 each pixel of a 32x32 picture becomes a 2x2 block.
        const QImage icon =
            picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!theme.mkpath(dir) ||
            !icon.save(theme.filePath(dir + QLatin1Char('/') + name + QStringLiteral(".png")),
                       "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write the %dx%d icon\n", size, size);
            return 1;
        }
        icons.append(icon);
    }
    // Takes the same images as the PNG files, in the order of sizes.
    if (!writeIco(icons, QString::fromLocal8Bit(argv[4]))) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
