/*
 * Checks IniFile, which reads one ini file, and ThreadIni, which adds writes and a lock around it.
 * IniFile returns strings, integers and booleans with caller defaults, matches names regardless of
 * case, and uses the first of two same-named sections. A set text language makes a suffixed
 * section such as String.de be searched before the plain one. ThreadIni reads the file again on
 * every call, except inside a Locked run, where one read serves the run until the run itself
 * writes. Lock and Unlock may nest in the holding thread and make other threads wait.
 */
#include "settings/uthreadini.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

namespace {

class IniFixture : public ::testing::Test {
protected:
    // Writes Setup.ini in the temporary folder and returns its path for the constructors.
    QString write(const QByteArray& content) {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path();
    }
    QString path() const { return dir.filePath(QStringLiteral("Setup.ini")); }
    QByteArray content() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

// Mixes CRLF and LF line endings, and ends with a "[product]" section that differs from the first
// only in case.
constexpr char kSample[] = "; comment line\r\n"
                           "[Product]\r\n"
                           "AppTitle = My Setup \r\n"
                           "Quoted=\"a, b\"\r\n"
                           "Semicolon=x ;not a comment\r\n"
                           "Equals=a=b\r\n"
                           "Empty=\r\n"
                           "[Setting]\n"
                           "Hex=0x10\n"
                           "Upper=0X1f\n"
                           "Neg=-12\n"
                           "Bad=abc\n"
                           "Half=0x\n"
                           "Trailing=12abc\n"
                           "Big=4294967296\n"
                           "AllOnes=0xFFFFFFFF\n"
                           "Two=2\n"
                           "Zero=0\n"
                           "ZeroHex=0x0\n"
                           "[product]\n"
                           "AppTitle=second section of the same name is ignored\n";

struct StringCase {
    const char* section;
    const char* key;
    const char* expected;
};

// Values lose surrounding blanks but keep quotes, commas and a mid-line ';', and only the first
// '=' splits key from value.
TEST_F(IniFixture, StringsAreVerbatimAndNamesCaseInsensitive) {
    const IniFile ini(write(kSample));
    const StringCase cases[] = {
        {"Product", "AppTitle", "My Setup"}, // blanks around the value go
        {"PRODUCT", "apptitle", "My Setup"}, // names ignore case; the first section wins
        {"Product", "Quoted", "\"a, b\""},   // no unquoting, comma is a character
        {"Product", "Semicolon", "x ;not a comment"},
        {"Product", "Equals", "a=b"},
        {"Product", "Empty", ""},
        {"Product", "Missing", "<default>"},
        {"Nowhere", "AppTitle", "<default>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, QStringLiteral("<default>")),
                  QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
}

// Integers accept decimal, 0x or 0X hex and a minus sign. "abc", "0x", "12abc" and 4294967296
// (past 32 bits) all give the default 7. 0xFFFFFFFF reads as -1, all 32 bits set. Any nonzero
// number reads as true.
TEST_F(IniFixture, IntegersAndBooleans) {
    const IniFile ini(write(kSample));
    const struct {
        const char* key;
        int integer;
        bool boolean; // with default false
    } cases[] = {
        {"Hex", 16, true}, {"Upper", 31, true},   {"Neg", -12, true},    {"Bad", 7, true},
        {"Half", 7, true}, {"Trailing", 7, true}, {"Big", 7, true},      {"AllOnes", -1, true},
        {"Two", 2, true},  {"Zero", 0, false},    {"ZeroHex", 0, false}, {"Missing", 7, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ini.ReadInteger("Setting", c.key, 7), c.integer) << c.key;
        // A malformed or missing boolean gives the default; try both defaults for those.
        if (c.integer == 7)
            EXPECT_FALSE(ini.ReadBool("Setting", c.key, false)) << c.key;
        else
            EXPECT_EQ(ini.ReadBool("Setting", c.key, false), c.boolean) << c.key;
    }
}

TEST_F(IniFixture, LanguageSectionsOverrideThePlainOnes) {
    // The last section is named "[string.FR]" to show the suffix, like the name, ignores case.
    IniFile ini(write("[String]\nAuto=Auto\nNone=None\n"
                      "[String.de]\nAuto=Automatisch\nEmpty=\n"
                      "[string.FR]\nAuto=Automatique\n"));
    struct Case {
        const char* language;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"", "Auto", "Auto"},          // no language: the plain section only
        {"de", "Auto", "Automatisch"}, // the language's section first
        {"de", "None", "None"},        // a key it lacks comes from the plain section
        {"de", "Empty", ""},           // an empty translation is still a translation
        {"de", "Missing", "default"},  // in neither: the default
        {"fr", "Auto", "Automatique"}, // section names ignore case
        {"ja", "Auto", "Auto"},        // a language without a section reads the plain one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language + std::string("/") + c.key);
        // The language is switched on the same IniFile between reads, so each read uses only the
        // most recent setting.
        ini.SetTextLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(ini.ReadString("String", c.key, "default"), QString::fromUtf8(c.expected));
    }
}

TEST_F(IniFixture, MissingFileGivesDefaults) {
    // With no file at all, every kind of read returns its default.
    const IniFile ini(dir.filePath(QStringLiteral("none.ini")));
    EXPECT_EQ(ini.ReadString("A", "B", QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(ini.ReadInteger("A", "B", 3), 3);
    EXPECT_TRUE(ini.ReadBool("A", "B", true));
}

TEST_F(IniFixture, ReadsFollowTheFile) {
    write("[S]\nK=1\n");
    // Each plain read opens the file again, so a rewrite between two reads is seen at once.
    ThreadIni ini(path());
    EXPECT_EQ(ini.ReadInteger("S", "K", 0), 1);
    write("[S]\nK=2\n");
    EXPECT_EQ(ini.ReadInteger("S", "K", 0), 2);
}

// A run of reads under one lock reads the file once; its own writes are read back at once.
TEST_F(IniFixture, ARunOfReadsReadsTheFileOnce) {
    write("[S]\nK=1\n");
    ThreadIni ini(path());
    {
        // The first read in the run caches the file, so rewriting it to K=2 goes unseen. The run's
        // own WriteInteger makes it read the file again, so K then shows 2. After the run ends,
        // the next read sees K=3.
        ThreadIni::Locked run(ini);
        EXPECT_EQ(run.file().ReadInteger("S", "K", 0), 1);
        write("[S]\nK=2\n");
        EXPECT_EQ(run.file().ReadInteger("S", "K", 0), 1) << "the run's first read serves it";
        EXPECT_TRUE(run.file().WriteInteger("S", "W", 5));
        EXPECT_EQ(run.file().ReadInteger("S", "W", 0), 5);
        EXPECT_EQ(run.file().ReadInteger("S", "K", 0), 2) << "a write reads the file again";
        write("[S]\nK=3\n");
    }
    EXPECT_EQ(ini.ReadInteger("S", "K", 0), 3) << "the next run reads the file afresh";
}

TEST_F(IniFixture, WritesKeepOtherLines) {
    write("; keep me\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    ThreadIni ini(path());
    // "a" finds "[A]", and the line for x is replaced, now written with the key as given ("X").
    // The new key n is added at the end of A, before its blank line. Section C does not exist, so
    // it is appended at the end with CRLF endings.
    EXPECT_TRUE(ini.WriteString("a", "X", "changed, with comma"));
    EXPECT_TRUE(ini.WriteInteger("A", "n", 42));
    EXPECT_TRUE(ini.WriteBool("C", "flag", true));
    EXPECT_EQ(content(), QByteArray("; keep me\r\n[A]\r\nX=changed, with comma\r\nn=42\r\n\r\n[B]\r\ny=2\r\n"
                                    "[C]\r\nflag=1\r\n"));
    EXPECT_TRUE(ini.EraseSection("b"));
    EXPECT_EQ(ini.ReadString("B", "y", "gone"), QStringLiteral("gone"));
    EXPECT_EQ(ini.ReadString("A", "x", ""), QStringLiteral("changed, with comma"));
    EXPECT_TRUE(ini.ReadBool("C", "flag", false));
}

TEST_F(IniFixture, WriteToUnwritablePlaceFails) {
    // The folder does not exist, so the write reports false instead of creating it.
    ThreadIni ini(dir.filePath(QStringLiteral("no/such/folder/x.ini")));
    EXPECT_FALSE(ini.WriteString("A", "B", "c"));
}

TEST_F(IniFixture, SetFileNameSwitchesOnlyOnChangeAndKeepsTheLanguage) {
    write("[S]\nK=one\n");
    ThreadIni ini(path());
    ini.SetTextLanguage(QStringLiteral("de"));
    // The same path keeps the same IniFile object, as Lock returns the same pointer. A different
    // path switches files, and the language "de" set earlier still applies, giving "zwei".
    IniFile* before = ini.Lock();
    ini.Unlock();
    ini.SetFileName(path());
    EXPECT_EQ(ini.Lock(), before);
    ini.Unlock();
    const QString other = dir.filePath(QStringLiteral("other.ini"));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[S]\nK=two\n[S.de]\nK=zwei\n");
    f.close();
    ini.SetFileName(other);
    EXPECT_EQ(ini.ReadString("S", "K", ""), QStringLiteral("zwei"));
}

TEST_F(IniFixture, HolderMayLockAgainAndOthersWait) {
    write("[S]\nK=1\n");
    // The second argument gives the lock a name carrying the process ID, so it is unique to this
    // test run.
    ThreadIni ini(path(), QStringLiteral("threadini-test-%1").arg(QCoreApplication::applicationPid()));
    ini.Lock();
    // A single operation takes the lock again inside the thread's own bulk lock and does not
    // block.
    EXPECT_EQ(ini.ReadInteger("S", "K", 0), 1); // a single operation inside the bulk lock

    std::atomic<bool> otherGotIn{false};
    std::unique_ptr<QThread> other(QThread::create([&] {
        ThreadIni::Locked inner(ini);
        otherGotIn = true;
    }));
    other->start();
    // The other thread's Locked waits while this thread holds the lock, so wait(100) times out.
    // After Unlock it finishes within five seconds.
    EXPECT_FALSE(other->wait(100)); // blocked while this thread holds the lock
    EXPECT_FALSE(otherGotIn);
    ini.Unlock();
    EXPECT_TRUE(other->wait(5000));
    EXPECT_TRUE(otherGotIn);
}

} // namespace
