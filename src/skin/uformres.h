#pragma once
#include "skin/holders.h"

#include <array>
#include <functional>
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
// User-interface thread only.
class TFormRes : public QObject {
    Q_OBJECT
public:
    static constexpr int Count = int(kSkinHolders.size());

    // Gives the encoded bytes of a holder's built-in picture (empty when there is none).
    using Loader = std::function<QByteArray(const SkinHolder&)>;
    // <prefix><name>.jpg or .bmp by the holder's format; a prefix starting with ":" names resources.
    static Loader PrefixLoader(const QString& prefix);

    struct Options {
        Loader builtIn;
        ThreadIni* ini = nullptr; // no replacements without one
        QString appPath;          // with a trailing separator
    };

    // The program's store: pictures from the artwork resources, replacements through
    // AppSettings.Ini beside AppSettings.AppPath.
    explicit TFormRes(QObject* parent = nullptr);
    explicit TFormRes(Options options, QObject* parent = nullptr);
    ~TFormRes() override;

    static int IndexOf(QAnyStringView name); // -1 for an unknown name
    static QString Name(int index);

    // A null image for an index out of range or a built-in picture that cannot be decoded.
    const QImage& Picture(int index) const;
    const QImage& Picture(QAnyStringView name) const { return Picture(IndexOf(name)); }

    // The picture's size; a built-in JPEG not decoded yet is measured from its header.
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

    void applyReplacements(ThreadIni& ini, const QString& appPath);
    bool replace(int index, const QString& filePath);

    Loader builtIn_;
    mutable std::array<Slot, Count> slots_;
};

// The program's one store, set while the first TFormRes lives.
extern TFormRes* FormRes;
