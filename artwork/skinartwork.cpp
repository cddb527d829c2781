#include "skinartwork.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used from the global namespace.
static void initSkinResources() {
    Q_INIT_RESOURCE(skin);
}

void InitSkinArtwork() {
    initSkinResources();
}

QList<int> SkinArtworkScales() {
    return {SKIN_ARTWORK_SCALES};
}
