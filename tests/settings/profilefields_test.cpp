// The pages' field values: what a page shows when entered, and what its Next stores or refuses.
#include "settings/profile.h"
#include "settings/profilefields.h"
#include "settings_fixture.h"

#include <functional>

namespace {

// Reduces a returned message to its key so it can be compared with a case's char* key; no message
// means the store was accepted.
std::optional<QString> keyOf(const std::optional<RuleMessage>& message) {
    return message ? std::optional<QString>(message->key) : std::nullopt;
}

// A null key in a case table means no message is expected, and it matches keyOf's nullopt.
std::optional<QString> expectedKey(const char* key) {
    return key ? std::optional(QString::fromLatin1(key)) : std::nullopt;
}

// A profile with something in every field a page writes, so that a store that writes too much or
// too little shows.
TWirelessProfile storedProfile() {
    TWirelessProfile p;
    p.SSID = QStringLiteral("Old");
    p.WlType = 1;
    p.WlBand = 1;
    p.Security = 5;
    p.WEPAuthen = 0;
    p.WEPKeyIndex = 2;
    p.WEPKey1 = QStringLiteral("1111111111");
    p.WEPKey3 = QStringLiteral("3333333333");
    p.WEPPassphrase = QStringLiteral("old phrase");
    p.WPAEncry = 1;
    p.PSKKey = QStringLiteral("old pre-shared key");
    p.LanType = 0;
    p.LanIP = QStringLiteral("10.0.0.9");
    p.LanSubnet = QStringLiteral("255.0.0.0");
    p.LanGateway = QStringLiteral("10.0.0.1");
    return p;
}

// ---- SSID, band and security kind ----------------------------------------------------------

TEST(SSIDFieldsTest, LoadAlwaysOffersInfrastructure) {
    // The infrastructure flag is set even though storedProfile's WlType is 1.
    EXPECT_EQ(LoadSSIDFields(storedProfile()), (SSIDFields{QStringLiteral("Old"), true}));
}

// Infrastructure stores WlType 0, and otherwise WlType 1. An empty SSID is refused with MsgNoSSID,
// leaving both SSID and WlType as they were; that is why the refused case expects storedProfile's
// 1. The last check shows the message also carries its display text.
TEST(SSIDFieldsTest, Store) {
    const struct {
        const char* ssid;
        bool infrastructure;
        const char* messageKey;
        int wlType;
    } cases[] = {
        {"Home", true, nullptr, 0},
        {" ", true, nullptr, 0}, // a blank is a character, not trimmed away
        {"Peer", false, nullptr, 1},
        {"", true, "MsgNoSSID", 1},
    };
    for (const auto& c : cases) {
        TWirelessProfile p = storedProfile();
        const auto message = StoreSSIDFields({QString::fromLatin1(c.ssid), c.infrastructure}, p);
        EXPECT_EQ(keyOf(message), expectedKey(c.messageKey)) << c.ssid;
        EXPECT_EQ(p.SSID, c.messageKey ? QStringLiteral("Old") : QString::fromLatin1(c.ssid));
        EXPECT_EQ(p.WlType, c.wlType) << c.ssid;
    }
    TWirelessProfile p;
    EXPECT_EQ(StoreSSIDFields({}, p)->text, QStringLiteral("No SSID"));
}

// Each band sets one flag: band 0 sets the third, band 1 the second, and band 2 or any unknown
// band the first. Storing the flags maps back, so band 7 is stored as 2.
TEST(WlModeFieldsTest, RadioButtonPerBand) {
    const struct {
        int band;
        WlModeFields fields;
        int stored;
    } cases[] = {
        {0, {false, false, true}, 0},
        {1, {false, true, false}, 1},
        {2, {true, false, false}, 2},
        {7, {true, false, false}, 2}, // an unknown band shows as either band
    };
    for (const auto& c : cases) {
        TWirelessProfile p;
        p.WlBand = c.band;
        EXPECT_EQ(LoadWlModeFields(p), c.fields) << c.band;
        EXPECT_EQ(StoreWlModeFields(c.fields, p), std::nullopt);
        EXPECT_EQ(p.WlBand, c.stored) << c.band;
    }
}

// Security codes fall into three groups: 4, 5 and 6 set the first flag, 1 and 2 set the second,
// and 0 and 3 set the third.
TEST(SecurityFieldsTest, LoadChecksTheKindOfTheStoredSecurity) {
    const struct {
        int security;
        SecurityFields fields;
    } cases[] = {
        {0, {false, false, true}}, {1, {false, true, false}}, {2, {false, true, false}},
        {4, {true, false, false}}, {5, {true, false, false}}, {6, {true, false, false}},
        {3, {false, false, true}},
    };
    for (const auto& c : cases) {
        TWirelessProfile p;
        p.Security = c.security;
        EXPECT_EQ(LoadSecurityFields(p), c.fields) << c.security;
    }
}

// The first flag stores 6 whatever came before. The second keeps 1 or 2 if one is already stored
// and otherwise stores 1, so 6 and 0 become 1 while 2 stays 2. The third flag stores 0.
TEST(SecurityFieldsTest, StoreKeepsAChosenWEPLength) {
    const struct {
        SecurityFields fields;
        int before;
        int after;
    } cases[] = {
        {{true, false, false}, 4, 6}, {{true, false, false}, 0, 6}, {{false, true, false}, 2, 2},
        {{false, true, false}, 1, 1}, {{false, true, false}, 6, 1}, {{false, true, false}, 0, 1},
        {{false, false, true}, 2, 0},
    };
    for (const auto& c : cases) {
        TWirelessProfile p;
        p.Security = c.before;
        EXPECT_EQ(StoreSecurityFields(c.fields, p), std::nullopt);
        EXPECT_EQ(p.Security, c.after) << c.before;
    }
}

// ---- WEP page ------------------------------------------------------------------------------

TEST(WEPFieldsTest, LoadMasksEveryStoredSecret) {
    // Security 2 selects list item 2 directly, and authentication and index are copied. Every
    // secret edit, including the empty keys 2 and 4, comes back with its mask flag set.
    TWirelessProfile p = storedProfile();
    p.Security = 2;
    p.WEPAuthen = 1;
    p.WEPKeyIndex = 3;
    WEPFields expected;
    expected.CmbWEP = 2;
    expected.CmbAuthen = 1;
    expected.CmbKeyIndex = 3;
    expected.EdtPassphrase = {QStringLiteral("old phrase"), true};
    expected.EdtKey = {MaskedText{QStringLiteral("1111111111"), true}, MaskedText{{}, true},
                       MaskedText{QStringLiteral("3333333333"), true}, MaskedText{{}, true}};
    EXPECT_EQ(LoadWEPFields(p), expected);
}

// Security 6, authentication 9 and index 4 have no list entry, so the combos fall back to 1, 2 and
// 0.
TEST(WEPFieldsTest, LoadFallsBackToTheFirstItemsForValuesNoListHolds) {
    TWirelessProfile p;
    p.Security = 6;
    p.WEPAuthen = 9;
    p.WEPKeyIndex = 4;
    const WEPFields fields = LoadWEPFields(p);
    EXPECT_EQ(fields.CmbWEP, 1);
    EXPECT_EQ(fields.CmbAuthen, 2);
    EXPECT_EQ(fields.CmbKeyIndex, 0);
}

// Typing a passphrase fills all four key edits, unmasked, from GenerateWEPKeys with the selected
// kind: kind 2 repeats one 26-digit key and kind 1 gives four different keys. Clearing the
// passphrase empties the keys. With no kind selected, nothing but the passphrase changes.
TEST(WEPFieldsTest, TypedPassphraseGeneratesUnmaskedKeysOfTheSelectedLength) {
    WEPFields fields = LoadWEPFields(storedProfile());
    fields.CmbWEP = 2;
    fields.EdtPassphrase = {QStringLiteral("attic"), false};
    WEPPassphraseTyped(fields);
    const QString key128 = GenerateWEPKeys("attic", 2).second.Keys[0];
    ASSERT_EQ(key128.size(), 26);
    for (const MaskedText& key : fields.EdtKey)
        EXPECT_EQ(key, (MaskedText{key128, false}));

    fields.CmbWEP = 1;
    WEPPassphraseTyped(fields);
    const auto keys64 = GenerateWEPKeys("attic", 1).second.Keys;
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(fields.EdtKey[i].Text, keys64[i]);
    EXPECT_NE(fields.EdtKey[0].Text, fields.EdtKey[1].Text);

    fields.EdtPassphrase.Text.clear();
    WEPPassphraseTyped(fields);
    for (const MaskedText& key : fields.EdtKey)
        EXPECT_EQ(key, MaskedText{});

    WEPFields nothingSelected;
    nothingSelected.EdtPassphrase.Text = QStringLiteral("attic");
    WEPPassphraseTyped(nothingSelected);
    EXPECT_EQ(nothingSelected, (WEPFields{{}, {QStringLiteral("attic"), false}, {}, {}, {}}));
}

// One row of the WEP store table. An absent kind or index means nothing is selected in that combo,
// and storedKeys gives the four key fields expected after an accepted store.
struct WEPStoreCase {
    const char* name;
    std::optional<int> kind;
    std::optional<int> index;
    std::array<const char*, 4> keys;
    const char* messageKey; // null: stored
    std::array<const char*, 4> storedKeys;
};

// Only the key at the selected index decides acceptance. With index 3 the malformed second key is
// not refused, but it is stored empty, while valid keys are stored upper-cased. A wrong-length
// selected key gives ErWEP64 or ErWEP128 for the chosen kind, and a full-length non-hex key gives
// the Hex variant.
TEST(WEPFieldsTest, StoreChecksOnlyTheSelectedKey) {
    const WEPStoreCase cases[] = {
        {"index 4 alone is valid",
         1,
         3,
         {"", "01234567zz", "abcdef0123", "0123456789"},
         nullptr,
         {"", "", "ABCDEF0123", "0123456789"}},
        {"lower case stored upper",
         2,
         0,
         {"0123456789abcdef0123456789", "", "", ""},
         nullptr,
         {"0123456789ABCDEF0123456789", "", "", ""}},
        {"no selection: 64-bit, first key",
         {},
         {},
         {"ABCDEF0123", "", "", ""},
         nullptr,
         {"ABCDEF0123", "", "", ""}},
        {"64-bit key where 128 is chosen", 2, 0, {"0123456789", "", "", ""}, "ErWEP128", {}},
        {"full length but not hex", 1, 1, {"0123456789", "012345678G", "", ""}, "ErWEP64Hex", {}},
        {"selected key empty", 1, 2, {"0123456789", "0123456789", "", ""}, "ErWEP64", {}},
        {"128-bit not hex", 2, 0, {"0123456789ABCDEF012345678Z", "", "", ""}, "ErWEP128Hex", {}},
    };
    for (const WEPStoreCase& c : cases) {
        WEPFields fields;
        fields.CmbWEP = c.kind;
        fields.CmbKeyIndex = c.index;
        fields.EdtPassphrase.Text = QStringLiteral("typed");
        for (size_t i = 0; i < 4; ++i)
            fields.EdtKey[i].Text = QString::fromLatin1(c.keys[i]);
        TWirelessProfile p = storedProfile();
        const auto message = StoreWEPFields(fields, p);
        EXPECT_EQ(keyOf(message), expectedKey(c.messageKey)) << c.name;
        // A refusal must leave every field exactly as storedProfile built it.
        if (c.messageKey) {
            EXPECT_EQ(p, storedProfile()) << c.name << ": nothing is stored on a refusal";
            continue;
        }
        // With no kind selected the stored Security is 1, and with no index WEPKeyIndex is 0.
        EXPECT_EQ(p.Security, c.kind.value_or(1)) << c.name;
        EXPECT_EQ(p.WEPKeyIndex, c.index.value_or(0)) << c.name;
        EXPECT_EQ(p.WEPPassphrase, QStringLiteral("typed")) << c.name;
        EXPECT_EQ(p.WEPAuthen, 2) << c.name << ": no authentication selected";
        const QString stored[4] = {p.WEPKey1, p.WEPKey2, p.WEPKey3, p.WEPKey4};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(stored[i], QString::fromLatin1(c.storedKeys[i])) << c.name << " key " << i + 1;
    }
}

// Authentication item 1 is stored as WEPAuthen 1. Key 1, loaded from the profile as masked text,
// is valid and is written back unchanged next to the new third key.
TEST(WEPFieldsTest, StoreTakesTheSelectedAuthentication) {
    WEPFields fields = LoadWEPFields(storedProfile());
    fields.CmbWEP = 1;
    fields.CmbAuthen = 1;
    fields.EdtKey[2].Text = QStringLiteral("ABCDEF0123");
    TWirelessProfile p = storedProfile();
    ASSERT_EQ(StoreWEPFields(fields, p), std::nullopt);
    EXPECT_EQ(p.WEPAuthen, 1);
    EXPECT_EQ(p.WEPKey1, QStringLiteral("1111111111")) << "a loaded valid key is stored again";
}

// ---- PSK page ------------------------------------------------------------------------------

TEST(PSKFieldsTest, LoadMasksOnlyAStoredKey) {
    // Only a non-empty stored key is masked; an empty profile yields default fields.
    EXPECT_EQ(LoadPSKFields(storedProfile()), (PSKFields{{QStringLiteral("old pre-shared key"), true}}));
    EXPECT_EQ(LoadPSKFields(TWirelessProfile{}), PSKFields{});
}

// Lengths 8 to 63 accept any characters, even eight blanks. Exactly 64 must be all hex, or the
// result is ErPassphraseHex. Lengths 7 and 65 and an empty text give ErPassphrase. An accepted
// store sets PSKKey and WPAEncry 3 and nothing else.
TEST(PSKFieldsTest, Store) {
    const struct {
        QString passphrase;
        const char* messageKey;
    } cases[] = {
        {QString(7, 'p'), "ErPassphrase"},
        {QString(8, ' '), nullptr},
        {QString(63, 'p'), nullptr},
        {QString(64, 'a'), nullptr},
        {QString(63, 'a') + QLatin1Char('g'), "ErPassphraseHex"},
        {QString(65, 'a'), "ErPassphrase"},
        {QString(), "ErPassphrase"},
    };
    for (const auto& c : cases) {
        TWirelessProfile p = storedProfile();
        const auto message = StorePSKFields({{c.passphrase, false}}, p);
        EXPECT_EQ(keyOf(message), expectedKey(c.messageKey)) << c.passphrase.size();
        TWirelessProfile expected = storedProfile();
        if (!c.messageKey) {
            expected.WPAEncry = 3;
            expected.PSKKey = c.passphrase;
        }
        EXPECT_EQ(p, expected) << c.passphrase.size();
    }
}

// ---- Security-profile WPA page --------------------------------------------------------------

TEST(SPWPAPSKFieldsTest, LoadSelectsTheStoredEncryptionOrTKIPOrAES) {
    // Stored WPAEncry 1, 2 and 3 select themselves, and any other value, such as 0, 4 or -1,
    // selects 3. The passphrase edit is loaded masked from PSKKey.
    const struct {
        int stored;
        int selected;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 3}, {4, 3}, {-1, 3}};
    for (const auto& c : cases) {
        TWirelessProfile p = storedProfile();
        p.WPAEncry = c.stored;
        const SPWPAPSKFields fields = LoadSPWPAPSKFields(p);
        EXPECT_EQ(fields.CmbEncryption, c.selected) << c.stored;
        EXPECT_EQ(fields.EdtPassphrase, (MaskedText{QStringLiteral("old pre-shared key"), true})) << c.stored;
    }
}

// The passphrase rules match the PSK page. When the passphrase is accepted, the selected
// encryption is stored, or 3 when none is selected, and Security stays 5. On a refusal WPAEncry
// keeps storedProfile's 1.
TEST(SPWPAPSKFieldsTest, StoreTakesTheSelectedEncryptionOnlyAfterThePassphrasePasses) {
    const struct {
        const char* name;
        QString passphrase;
        std::optional<int> encryption;
        const char* messageKey;
        int storedEncryption;
    } cases[] = {
        {"AES", QStringLiteral("correct horse"), 2, nullptr, 2},
        {"TKIP", QStringLiteral("correct horse"), 1, nullptr, 1},
        {"nothing selected", QStringLiteral("correct horse"), std::nullopt, nullptr, 3},
        {"short passphrase", QStringLiteral("short"), 2, "ErPassphrase", 1},
        {"64 not hex", QString(64, QLatin1Char('g')), 2, "ErPassphraseHex", 1},
    };
    for (const auto& c : cases) {
        TWirelessProfile p = storedProfile(); // WPA2 with TKIP
        const auto message = StoreSPWPAPSKFields({{c.passphrase, false}, c.encryption}, p);
        EXPECT_EQ(keyOf(message), expectedKey(c.messageKey)) << c.name;
        TWirelessProfile expected = storedProfile();
        expected.WPAEncry = c.storedEncryption;
        if (!c.messageKey)
            expected.PSKKey = c.passphrase;
        EXPECT_EQ(p, expected) << c.name << ": the security kind stays, nothing else changes";
    }
}

// ---- Internet page -------------------------------------------------------------------------

TEST(InternetFieldsTest, LoadShowsTheStoredAddressing) {
    // LanType 0 clears RBtnDHCP and shows the stored address fields. The empty fourth entry is
    // LanDNS1, which storedProfile leaves unset.
    TWirelessProfile p = storedProfile();
    p.LanDNS2 = QStringLiteral("10.0.0.53");
    EXPECT_EQ(LoadInternetFields(p), (InternetFields{false,
                                                     QStringLiteral("10.0.0.9"),
                                                     QStringLiteral("255.0.0.0"),
                                                     QStringLiteral("10.0.0.1"),
                                                     {},
                                                     QStringLiteral("10.0.0.53")}));
    p.LanType = 1;
    EXPECT_TRUE(LoadInternetFields(p).RBtnDHCP);
}

TEST(InternetFieldsTest, Store) {
    const struct {
        const char* name;
        InternetFields fields;
        const char* messageKey;
        std::array<const char*, 5> stored;
    } cases[] = {
        {"DHCP", {true, {}, {}, {}, {}, {}}, nullptr, {"", "", "", "", ""}},
        {"static, written with leading zeros",
         {false, "192.168.001.050", "255.255.255.0", "192.168.1.1", "8.8.8.8", ""},
         nullptr,
         {"192.168.1.50", "255.255.255.0", "192.168.1.1", "8.8.8.8", ""}},
        {"DNS fields are not checked",
         {false, "10.0.0.5", "255.0.0.0", "10.0.0.1", "junk", ""},
         nullptr,
         {"10.0.0.5", "255.0.0.0", "10.0.0.1", "junk", ""}},
        {"loopback address", {false, "127.0.0.1", "255.0.0.0", "127.0.0.2", {}, {}}, "ErIPAddr", {}},
        {"broken mask", {false, "192.168.1.50", "255.0.255.0", "192.168.1.1", {}, {}}, "ErSubnetMask", {}},
        {"gateway elsewhere",
         {false, "192.168.1.50", "255.255.255.0", "192.168.2.1", {}, {}},
         "ErDefaultGateway",
         {}},
        {"no gateway", {false, "192.168.1.50", "255.255.255.0", "", {}, {}}, "ErDefaultGateway", {}},
    };
    for (const auto& c : cases) {
        TWirelessProfile p = storedProfile();
        const auto message = StoreInternetFields(c.fields, p);
        EXPECT_EQ(keyOf(message), expectedKey(c.messageKey)) << c.name;
        if (c.messageKey) {
            EXPECT_EQ(p, storedProfile()) << c.name;
            continue;
        }
        EXPECT_EQ(p.LanType, c.fields.RBtnDHCP ? 1 : 0) << c.name;
        EXPECT_TRUE(p.LanSettingsChanged) << c.name;
        const QString stored[5] = {p.LanIP, p.LanSubnet, p.LanGateway, p.LanDNS1, p.LanDNS2};
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(stored[i], QString::fromLatin1(c.stored[i])) << c.name << " field " << i;
    }
}

// ---- Security dialog -----------------------------------------------------------------------

struct DialogCase {
    // One dialog case: the starting Security, the edits typed into the dialog, the expected
    // message key, and the changes that turn the starting profile into the expected one. An empty
    // expect means the profile must not change at all.
    const char* name;
    int security;
    std::function<void(SelSecurityFields&)> type;
    const char* messageKey;
    std::function<void(TWirelessProfile&)> expect; // applied to the starting profile
};

TEST(SelSecurityFieldsTest, Connect) {
    // Builds the expected WEP result: it sets Security, clears all four keys, puts key1 in the
    // first slot and sets authentication 2 and index 0.
    const auto wepStored = [](int security, const QString& key1) {
        return [=](TWirelessProfile& p) {
            p.Security = security;
            ClearWEPKeys(p);
            p.WEPKey1 = key1;
            p.WEPAuthen = 2;
            p.WEPKeyIndex = 0;
        };
    };
    // A 5- or 13-character text key is stored as the hex of its characters, with Security 1 or 2
    // set by length. Ten hex digits keep their case and give Security 1 even from a starting 2. An
    // open network returns an empty key rather than no message. A pre-shared key sets WPAEncry 3
    // and keeps Security 5 or 6.
    const DialogCase cases[] = {
        {"five characters of text", 1, [](auto& f) { f.EdtWEPKey1 = "abcde"; }, nullptr,
         wepStored(1, "6162636465")},
        {"thirteen characters of text", 1, [](auto& f) { f.EdtWEPKey1 = "ABCDEFGHIJKLM"; }, nullptr,
         wepStored(2, "4142434445464748494A4B4C4D")},
        {"hex keeps its case", 2, [](auto& f) { f.EdtWEPKey1 = "abcdef0123"; }, nullptr,
         wepStored(1, "abcdef0123")},
        {"ten characters not all hex", 1, [](auto& f) { f.EdtWEPKey1 = "abcdefghij"; }, "ErWEPKey", {}},
        {"nothing typed", 1, [](auto&) {}, "ErWEPKey", {}},
        {"passphrase, level dialog says 64-bit", 1,
         [](auto& f) {
             // With a passphrase, RBtn128 picks the kind passed to GenerateWEPKeys and all four
             // keys are filled. Without the level dialog, nothing is generated: the passphrase is
             // kept, with Security 2 and empty keys.
             f.EdtWEPPassphrase = "attic";
             f.RBtn128 = false;
         },
         nullptr,
         [&](TWirelessProfile& p) {
             const auto keys = GenerateWEPKeys("attic", 1).second.Keys;
             wepStored(1, keys[0])(p);
             p.WEPKey2 = keys[1];
             p.WEPKey3 = keys[2];
             p.WEPKey4 = keys[3];
         }},
        {"passphrase, level dialog says 128-bit", 1,
         [](auto& f) {
             f.EdtWEPPassphrase = "attic";
             f.RBtn128 = true;
         },
         nullptr,
         [&](TWirelessProfile& p) {
             const QString key = GenerateWEPKeys("attic", 2).second.Keys[0];
             wepStored(2, key)(p);
             p.WEPKey2 = p.WEPKey3 = p.WEPKey4 = key;
         }},
        {"passphrase kept for later without the level dialog", 1,
         [](auto& f) {
             f.EdtWEPPassphrase = "attic";
             f.ShowSelWEPLevel = false;
         },
         nullptr,
         [&](TWirelessProfile& p) {
             wepStored(2, {})(p);
             p.WEPPassphrase = QStringLiteral("attic");
         }},
        {"pre-shared key", 6, [](auto& f) { f.EdtPSKKey = "correct horse"; }, nullptr,
         [](TWirelessProfile& p) {
             p.Security = 6;
             p.WPAEncry = 3;
             p.PSKKey = QStringLiteral("correct horse");
         }},
        {"WPA2 stays WPA2", 5, [](auto& f) { f.EdtPSKKey = "correct horse"; }, nullptr,
         [](TWirelessProfile& p) {
             p.WPAEncry = 3;
             p.PSKKey = QStringLiteral("correct horse");
         }},
        {"short pre-shared key", 6, [](auto& f) { f.EdtPSKKey = "short"; }, "ErPassphrase", {}},
        {"open network has no rule", 0, [](auto& f) { f.EdtPSKKey = "correct horse"; }, "", {}},
    };
    // Each case loads the dialog from the start profile, types into it and stores. The expected
    // profile is start plus the case's changes, so any other field that is touched shows up as a
    // difference.
    for (const DialogCase& c : cases) {
        TWirelessProfile start = storedProfile();
        start.Security = c.security;
        TWirelessProfile p = start;
        SelSecurityFields fields = LoadSelSecurityFields(p);
        c.type(fields);
        const auto message = StoreSelSecurityFields(fields, p);
        EXPECT_EQ(keyOf(message), expectedKey(c.messageKey)) << c.name;
        TWirelessProfile expected = start;
        if (c.expect)
            c.expect(expected);
        EXPECT_EQ(p, expected) << c.name;
    }
}

// The WEP panel is shown for Security 1 and 2 but not for 0, 4 or 6. NeedsWEPLevel asks for a
// level when a WEP passphrase is typed, but not for a key alone and not when ShowSelWEPLevel is
// off.
TEST(SelSecurityFieldsTest, PanelAndLevelQuestion) {
    TWirelessProfile p;
    for (int security : {1, 2})
        EXPECT_TRUE((p.Security = security, LoadSelSecurityFields(p).PlWEP)) << security;
    for (int security : {0, 4, 6})
        EXPECT_FALSE((p.Security = security, LoadSelSecurityFields(p).PlWEP)) << security;

    p.Security = 1;
    SelSecurityFields fields = LoadSelSecurityFields(p);
    EXPECT_EQ(fields, (SelSecurityFields{true, {}, {}, {}, true, false}));
    EXPECT_FALSE(NeedsWEPLevel(fields, p)) << "a key, not a passphrase";
    fields.EdtWEPPassphrase = QStringLiteral("attic");
    EXPECT_TRUE(NeedsWEPLevel(fields, p));
    fields.ShowSelWEPLevel = false;
    EXPECT_FALSE(NeedsWEPLevel(fields, p));
}

// A missing key reads as true, and ShowSelWEPLevel=0 reads as false.
TEST_F(SettingsFixture, ShowSelWEPLevelIsReadFromTheSettingSection) {
    load("[Setting]\n");
    EXPECT_TRUE(ReadShowSelWEPLevel());
    load("[Setting]\nShowSelWEPLevel=0\n");
    EXPECT_FALSE(ReadShowSelWEPLevel());
}

// ---- Confirmation page ---------------------------------------------------------------------

TEST_F(SettingsFixture, ConfirmTextsFromTheDisplayStrings) {
    // The Auto text and the WPA security label come from the [String] section. With LanType 1, the
    // channel and all five address labels show that text instead of the stored LanIP.
    load("[String]\nAuto=Automatisch\nSecurity_WPAPSK_Auto=WPA/WPA2 Privat\n");
    TWirelessProfile p;
    p.SSID = QStringLiteral("Home");
    p.WlBand = 2;
    p.Security = 6;
    p.WPAEncry = 3;
    p.LanType = 1;
    p.LanIP = QStringLiteral("10.0.0.9"); // automatic addressing hides what is stored
    const QString automatic = QStringLiteral("Automatisch");
    EXPECT_EQ(ConfirmTexts(p),
              (ConfirmLabels{QStringLiteral("Home"), QStringLiteral("2.4 GHz or 5 GHz"),
                             QStringLiteral("Infrastructure"), automatic, QStringLiteral("WPA/WPA2 Privat"),
                             QStringLiteral("TKIP or AES"), automatic, automatic, automatic, automatic,
                             automatic}));
}

// Each case edits a fresh profile and picks one label. The authentication label shows the WEP
// authentication (Shared) for WEP and the encryption (AES) for WPA2. Security 3 yields empty
// security and authentication texts, and static addressing without DNS shows an empty DNS label.
TEST_F(SettingsFixture, ConfirmTextsPerCode) {
    load();
    const struct {
        const char* name;
        std::function<void(TWirelessProfile&)> edit;
        std::function<QString(const ConfirmLabels&)> label;
        const char* text;
    } cases[] = {
        {"2.4 GHz", [](auto& p) { p.WlBand = 0; }, &ConfirmLabels::LbWlBand, "2.4 GHz"},
        {"5 GHz", [](auto& p) { p.WlBand = 1; }, &ConfirmLabels::LbWlBand, "5 GHz"},
        {"unknown band", [](auto& p) { p.WlBand = 5; }, &ConfirmLabels::LbWlBand, "2.4 GHz or 5 GHz"},
        {"ad-hoc", [](auto& p) { p.WlType = 1; }, &ConfirmLabels::LbWlType, "Ad-Hoc"},
        {"channel is always automatic", [](auto& p) { p.Channel = 11; }, &ConfirmLabels::LbChannel, "Auto"},
        {"open", [](auto& p) { p.Security = 0; }, &ConfirmLabels::LbSecurity, "Disabled"},
        {"open authentication", [](auto& p) { p.Security = 0; }, &ConfirmLabels::LbAuthen, "None"},
        {"WEP 64", [](auto& p) { p.Security = 1; }, &ConfirmLabels::LbSecurity, "WEP(64-Bit)"},
        {"WEP shared",
         [](auto& p) {
             p.Security = 2;
             p.WEPAuthen = 1;
         },
         &ConfirmLabels::LbAuthen, "Shared"},
        {"WPA2 AES",
         [](auto& p) {
             p.Security = 5;
             p.WPAEncry = 2;
         },
         &ConfirmLabels::LbAuthen, "AES"},
        {"RADIUS has no text here", [](auto& p) { p.Security = 3; }, &ConfirmLabels::LbSecurity, ""},
        {"nor an authentication", [](auto& p) { p.Security = 3; }, &ConfirmLabels::LbAuthen, ""},
        {"static address",
         [](auto& p) {
             p.LanType = 0;
             p.LanGateway = "192.168.1.1";
         },
         &ConfirmLabels::LbLanGateway, "192.168.1.1"},
        {"static without DNS", [](auto& p) { p.LanType = 0; }, &ConfirmLabels::LbLanDNS1, ""},
    };
    for (const auto& c : cases) {
        TWirelessProfile p;
        c.edit(p);
        EXPECT_EQ(c.label(ConfirmTexts(p)), QString::fromLatin1(c.text)) << c.name;
    }
}

} // namespace
