// Draws an SVG icon as square PNGs: icon_sizes <svg> <output folder> <size>...
// writes <output folder>/<size>/tarnvale.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Built before argc is tested, because Qt removes the options it recognises from argc and
    // argv.
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fputs("usage: icon_sizes <svg> <output folder> <size>...\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "icon_sizes: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        // toInt gives 0 for text that is no number, so "abc", "0" and "-16" all end the run below;
        // sizes handled earlier keep their files.
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0)
            return 2;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, which would show wherever the icon is
        // transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Without a target rectangle the drawing fills the whole image.
        renderer.render(&painter);
        // Ends painting before the image is saved.
        painter.end();
        const QString dir = folder + QLatin1Char('/') + QString::number(size);
        if (!QDir().mkpath(dir) || !image.save(dir + QStringLiteral("/tarnvale.png"))) {
            std::fprintf(stderr, "icon_sizes: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
