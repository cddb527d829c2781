#include "skinartwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QResource>

QString SkinArtworkFile() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("skin.rcc"));
}

bool InitSkinArtwork() {
    // Mapped, not read: the pictures cost memory only as they are decoded.
    static const bool registered = QResource::registerResource(SkinArtworkFile());
    return registered;
}

QList<int> SkinArtworkScales() {
    return {SKIN_ARTWORK_SCALES};
}
