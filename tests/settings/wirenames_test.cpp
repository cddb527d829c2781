// Names on the wire: how their bytes are read, how typed names are cut, and which bytes a profile
// sends back.
#include "settings/profile.h"
#include "settings/profilefields.h"
#include "settings/records.h"
#include "settings/wirenames.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// "Café" built from UTF-8, the text that both the Latin-1 and the UTF-8 byte forms should read as.
const QString kCafe = QString::fromUtf8("Caf\xC3\xA9");

QString repeated(const char* utf8, int times) {
    return QString::fromUtf8(utf8).repeated(times);
}

// NameFromBytes decodes as UTF-8 only when the whole byte string is well-formed UTF-8. One bad
// sequence (cut short, overlong, a surrogate, or a stray Latin-1 byte) makes it read every byte as
// Latin-1, one character per byte, so nothing is lost or replaced. A byte-order mark is kept as
// U+FEFF.
TEST(NameFromBytes, UTF8WhenWellFormedElseLatin1) {
    const struct {
        const char* name;
        QByteArray bytes;
        QString read;
    } cases[] = {
        {"ASCII", "HomeNet", QStringLiteral("HomeNet")},
        {"UTF-8", "Caf\xC3\xA9", kCafe},
        {"Latin-1", "Caf\xE9", kCafe},
        {"both in one name: not UTF-8, so every byte is a character", "Caf\xC3\xA9 \xE9",
         QString::fromLatin1("Caf\xC3\xA9 \xE9")},
        {"a sequence cut short at the end", "Caf\xC3", QString::fromLatin1("Caf\xC3")},
        {"overlong form of '/'", "a\xC0\xAF", QString::fromLatin1("a\xC0\xAF")},
        {"surrogate", "\xED\xA0\x80", QString::fromLatin1("\xED\xA0\x80")},
        {"four-byte character", "\xF0\x9F\x8E\xAE pad", QString::fromUtf8("\xF0\x9F\x8E\xAE pad")},
        {"a byte-order mark is part of the name", "\xEF\xBB\xBFx", QChar(0xFEFF) + QStringLiteral("x")},
        {"a full field of two-byte characters", QByteArray("\xC3\xA9").repeated(16),
         repeated("\xC3\xA9", 16)},
        {"control bytes stay what they are", "a\x1B\x9B", QString::fromLatin1("a\x1B\x9B")},
        {"empty", "", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameFromBytes(c.bytes), c.read) << c.name;
    // NameToBytes encodes Café as UTF-8, so é takes two bytes, C3 A9.
    EXPECT_EQ(NameToBytes(kCafe), QByteArray("Caf\xC3\xA9"));
}

// NameCutToBytes keeps the longest prefix whose UTF-8 fits in maxBytes and drops a character whole
// rather than split it. "x" plus 16 "é" needs 33 bytes, so with 32 the last "é" goes, leaving 31;
// ten "€" (30 bytes) plus "ab" fill exactly 32, and an eleventh "€" would need 33.
TEST(NameCutToBytes, KeepsWholeCharactersWithinTheBytes) {
    const struct {
        QString name;
        int maxBytes;
        QString kept;
    } cases[] = {
        {kCafe, 5, kCafe},
        {kCafe, 4, QStringLiteral("Caf")}, // the two bytes of "é" go together
        {repeated("\xC3\xA9", 16) + QLatin1Char('x'), 32, repeated("\xC3\xA9", 16)},
        {QLatin1Char('x') + repeated("\xC3\xA9", 16), 32, QLatin1Char('x') + repeated("\xC3\xA9", 15)},
        {repeated("\xE2\x82\xAC", 10) + QStringLiteral("ab"), 32,
         repeated("\xE2\x82\xAC", 10) + QStringLiteral("ab")},
        {repeated("\xE2\x82\xAC", 11), 32, repeated("\xE2\x82\xAC", 10)},
        {QString::fromUtf8("a\xF0\x9F\x8E\xAE"), 4, QStringLiteral("a")}, // a surrogate pair is one character
        {QString::fromUtf8("a\xF0\x9F\x8E\xAE"), 5, QString::fromUtf8("a\xF0\x9F\x8E\xAE")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameCutToBytes(c.name, c.maxBytes), c.kept) << c.name.toStdString() << " in " << c.maxBytes;
}

// A network taken from the survey list goes back as the bytes its record held, however they read;
// once the user types another name, the typed name goes as UTF-8.
TEST(SSIDOnWire, TheRecordsBytesUntilTheNameIsRetyped) {
    // A survey record whose name reads as Café but whose stored bytes are the one-byte Latin-1
    // form; only the name and the bytes matter here.
    const SiteRecord latin{kCafe, 0, 6, 80, 0, 0, "Caf\xE9"};
    const struct {
        const char* name;
        std::function<void(TWirelessProfile&)> act;
        QByteArray sent;
    } cases[] = {
        {"typed, never from the list", [](TWirelessProfile& p) { SetTypedSSID(kCafe, p); }, "Caf\xC3\xA9"},
        {"taken from the list", [&](TWirelessProfile& p) { FillProfileFromSite(latin, p); }, "Caf\xE9"},
        {"taken from the list, the same name typed again",
         [&](TWirelessProfile& p) {
             // Typing the same text again keeps the record's bytes; the next case shows that a
             // different text replaces them with UTF-8.
             FillProfileFromSite(latin, p);
             SetTypedSSID(kCafe, p);
         },
         "Caf\xE9"},
        {"taken from the list, then edited",
         [&](TWirelessProfile& p) {
             FillProfileFromSite(latin, p);
             SetTypedSSID(kCafe + QLatin1Char('2'), p);
         },
         "Caf\xC3\xA9"
         "2"},
        {"taken from the list, then the name changed without its bytes",
         [&](TWirelessProfile& p) {
             FillProfileFromSite(latin, p);
             // Setting SSID directly, without SetTypedSSID, still sends the new name, so the
             // record's bytes are used only while they match the current name.
             p.SSID = QStringLiteral("Other");
         },
         "Other"},
        {"a 32-byte Latin-1 name is sent whole though its UTF-8 would not fit",
         [](TWirelessProfile& p) { SetSSIDBytes(QByteArray(32, '\xE9'), p); }, QByteArray(32, '\xE9')},
        {"a typed name is cut to the field without splitting a character",
         [](TWirelessProfile& p) { SetTypedSSID(repeated("\xC3\xA9", 17), p); },
         QByteArray("\xC3\xA9").repeated(16)},
    };
    // Each case starts from a default profile, so nothing from an earlier case reaches SSIDOnWire.
    for (const auto& c : cases) {
        TWirelessProfile p;
        c.act(p);
        EXPECT_EQ(SSIDOnWire(p), c.sent) << c.name;
    }
}

// 32 bytes of 0xE9 read as 32 Latin-1 "é", whose UTF-8 would take 64 bytes; the assertion makes
// sure the name really exceeds kMaxNameBytes. Storing the loaded fields unchanged returns no error
// and keeps the original 32 bytes.
TEST(SSIDFields, TheSSIDPageKeepsAnUntouchedListNameAndItsBytes) {
    TWirelessProfile p;
    SetSSIDBytes(QByteArray(32, '\xE9'), p);
    ASSERT_GT(NameToBytes(p.SSID).size(), kMaxNameBytes);
    const SSIDFields shown = LoadSSIDFields(p);
    EXPECT_EQ(StoreSSIDFields(shown, p), std::nullopt);
    EXPECT_EQ(SSIDOnWire(p), QByteArray(32, '\xE9')) << "Next without an edit changes nothing";

    // Dropping one character counts as an edit: 31 "é" are 62 bytes of UTF-8, cut to 16 whole
    // characters, or 32 bytes.
    EXPECT_EQ(StoreSSIDFields({shown.EdtSSID.chopped(1), true}, p), std::nullopt);
    EXPECT_EQ(SSIDOnWire(p), QByteArray("\xC3\xA9").repeated(16)) << "edited: UTF-8, cut to 32 bytes";
}

} // namespace
