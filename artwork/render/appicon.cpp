/*
 * Renders the logo onto transparent square images and writes one PNG per listed size in an icon
 * theme's folder layout, returning the paths that could not be written.
 */
#include "appicon.h"

#include "drawings.h"

#include <QDir>
#include <QPainter>

QImage renderAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Icon themes leave a little air around the shape; at 16 px that is one pixel.
    const qreal margin = size / 16.0;
    draw::logo(p, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
    return image;
}

const QList<int>& appIconSizes() {
    static const QList<int> sizes{16, 22, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

QStringList writeAppIcons(const QString& folder, const QString& name) {
    QStringList failed;
    for (const int size : appIconSizes()) {
        const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString path = sizeFolder + QLatin1Char('/') + name + QStringLiteral(".png");
        // mkpath also succeeds for a folder that already exists; when it fails, the icon is not
        // rendered. Size 48 writes folder/48x48/apps/name.png.
        if (!QDir().mkpath(sizeFolder) || !renderAppIcon(size).save(path, "PNG"))
            failed << path;
    }
    return failed;
}
