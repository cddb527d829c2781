#pragma once
#include "skin/holders.h"
#include "skin/picturescale.h"

#include <array>
#include <functional>
#include <optional>
#include <QAnyStringView>
#include <QImage>
#include <QObject>
#include <QString>
#include <stdexcept>

class ThreadIni;

// The index of a holder, checked when the program is compiled: SkinIndex("ImgBtnNextN").
consteval int SkinIndex(std::string_view name) {
    for (size_t i = 0; i < kSkinHolders.size(); ++i)
        if (kSkinHolders[i].name == name)
            return int(i);
    throw std::invalid_argument("no such skin holder");
}

// The store of every skin picture, one per holder of kSkinHolders and in that order. Built-in
// pictures are decoded on first use, so creating the store costs next to nothing; pictures
// replaced through the INI file ("Product"/"Res_Path", "FormRes_TImage"/<holder>) are read and
// decoded when the store is created, and one that cannot be decoded keeps the built-in picture.
// On a scaled screen the store hands out the set drawn for it (pictures with a devicePixelRatio
// above 1, of the same logical size); the other sets are never decoded. A replacement file
// <name>.<ext> may have a <name>@2x.<ext> beside it, taken on such screens when it is exactly twice
// the size. User-interface thread only.
class TFormRes : public QObject {
    Q_OBJECT
public:
    static constexpr int Count = int(kSkinHolders.size());

    // Gives the encoded bytes of a holder's built-in picture (empty when there is none).
    using Loader = std::function<QByteArray(const SkinHolder&)>;
    // The same for the set drawn at a whole factor above 1 (empty when there is none).
    using ScaledLoader = std::function<QByteArray(const SkinHolder&, int scale)>;
    // <prefix><name>.jpg or .bmp by the holder's format; a prefix starting with ":" names resources.
    static Loader PrefixLoader(const QString& prefix);
    // <prefix><name>@<scale>x.jpg or .bmp.
    static ScaledLoader ScaledPrefixLoader(const QString& prefix);
    // The same from the first of several prefixes that has the picture.
    static Loader PrefixLoader(const QStringList& prefixes);
    static ScaledLoader ScaledPrefixLoader(const QStringList& prefixes);

    // The languages whose picture sets lie in `folder` (skin_<code>.rcc), without opening them.
    static QStringList InstalledLanguages(const QString& folder);
    // Makes the pictures of language `code` (from <folder>skin_<code>.rcc, the only file opened) the
    // built-in pictures of stores created afterwards; pictures without words, which the set leaves
    // out, stay English. False, and English everywhere, when the file is missing or unreadable.
    static bool UseLanguage(const QString& code, const QString& folder);
    static QString Language(); // "en" until UseLanguage succeeds

    struct Options {
        Loader builtIn;
        ThreadIni* ini = nullptr; // no replacements without one
        QString appPath;          // with a trailing separator
        ScaledLoader builtInScaled = {};
        QList<int> scales = {1};    // the factors built-in pictures were drawn at
        qreal devicePixelRatio = 1; // of the screen the windows show on
    };

    // The program's store: pictures from the artwork resources at the primary screen's ratio,
    // replacements through AppSettings.Ini beside AppSettings.AppPath.
    explicit TFormRes(QObject* parent = nullptr);
    explicit TFormRes(Options options, QObject* parent = nullptr);
    ~TFormRes() override;

    static int IndexOf(QAnyStringView name); // -1 for an unknown name
    static QString Name(int index);

    // A null image for an index out of range or a built-in picture that cannot be decoded.
    const QImage& Picture(int index) const;
    const QImage& Picture(QAnyStringView name) const { return Picture(IndexOf(name)); }

    // The factor of the set handed out: 1, or the devicePixelRatio of the pictures.
    int Scale() const { return scale_; }

    // The picture's logical size; a built-in JPEG not decoded yet is measured from its header.
    QSize PictureSize(int index) const;
    QSize PictureSize(QAnyStringView name) const { return PictureSize(IndexOf(name)); }
    bool IsReplaced(int index) const;
    bool IsDecoded(int index) const;
    // Drops a decoded built-in picture; its memory goes once no widget holds it, and the next use
    // decodes it again. Replacements and pictures that failed to decode are kept.
    void Release(int index);
    // Decodes every picture not decoded yet.
    void LoadAll() const;

private:
    struct Slot {
        QImage picture;
        bool decoded = false;
        bool replaced = false;
    };

    struct Encoded {
        QByteArray bytes;
        int scale = 1;
    };

    void applyReplacements(ThreadIni& ini, const QString& appPath);
    bool replace(int index, const QString& filePath);
    std::optional<QImage> scaledReplacement(int index, const QString& filePath, const QByteArray& bytes,
                                            SkinFormat format) const;
    Encoded builtInEncoded(const SkinHolder& holder) const;

    Loader builtIn_;
    ScaledLoader builtInScaled_;
    int scale_ = 1;
    mutable std::array<Slot, Count> slots_;
};
