#include "settings/udebug.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <thread>

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void touch(const QString& path, const QByteArray& content = {}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

const QRegularExpression kLine(QStringLiteral("^\\(\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d 0x[0-9A-F]+\\) (.*)$"));

class DebugLogFixture : public ::testing::Test {
protected:
    QString exe() const { return dir.filePath(QStringLiteral("Setup")); }
    QString log(const char* name = "Setup.Log") const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST(DebugLogFormat, LineFormat) {
    EXPECT_EQ(FormatLogLine(9, 5, 3, 7, 0x1A4, "abc"), "(09:05:03:007 0x1A4) abc\r\n");
    EXPECT_EQ(FormatLogLine(23, 59, 59, 999, 0xABCDEF, "two\nlines"),
              "(23:59:59:999 0xABCDEF) two\nlines\r\n");
}

TEST_F(DebugLogFixture, NoFileMeansNothingIsWritten) {
    {
        DebugLog debugLog(exe());
        EXPECT_FALSE(debugLog.IsOn());
        debugLog.WriteLine("ignored");
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DebugLogFixture, EmptyFileGetsBlankLineThenStartLine) {
    touch(log());
    {
        DebugLog debugLog(exe());
        ASSERT_TRUE(debugLog.IsOn());
        debugLog.WriteLine("hello");
    }
    const QList<QByteArray> lines = readAll(log()).split('\n');
    ASSERT_EQ(lines.size(), 4); // "\r", start, hello, "" after the last "\r\n"
    EXPECT_EQ(lines[0], "\r");
    EXPECT_EQ(kLine.match(QString::fromLatin1(lines[1].chopped(1))).captured(1),
              QStringLiteral("== START LOG =="));
    EXPECT_EQ(kLine.match(QString::fromLatin1(lines[2].chopped(1))).captured(1), QStringLiteral("hello"));
    EXPECT_TRUE(lines[1].endsWith('\r'));
}

TEST_F(DebugLogFixture, AppendsAcrossRuns) {
    touch(log(), "earlier run\r\n");
    { DebugLog debugLog(exe()); }
    EXPECT_TRUE(readAll(log()).startsWith("earlier run\r\n\r\n("));
}

// Every run of a program appends to its one log, whoever else has it open; each line is one write,
// so the lines of two writers never mix within a line.
TEST_F(DebugLogFixture, TwoWritersShareOneFileLineByLine) {
    touch(log());
    constexpr int kLines = 500;
    {
        DebugLog first(exe());
        DebugLog second(exe());
        ASSERT_EQ(second.FilePath(), log()) << "a second run gets no numbered file";
        const auto writeLines = [](DebugLog& debugLog, const std::string& who) {
            for (int i = 0; i < kLines; ++i)
                debugLog.WriteLine(who + ' ' + std::to_string(i) + ' ' + std::string(size_t(i % 97), '.'));
        };
        std::thread other(writeLines, std::ref(second), "second");
        writeLines(first, "first");
        other.join();
    }
    QMap<QString, int> linesOf;
    for (const QByteArray& line : readAll(log()).split('\n')) {
        if (line.isEmpty() || line == "\r")
            continue;
        const auto match = kLine.match(QString::fromLatin1(line.chopped(1)));
        ASSERT_TRUE(match.hasMatch() && line.endsWith('\r')) << "a broken line: " << line.toStdString();
        const QStringList words = match.captured(1).split(QLatin1Char(' '));
        if (words.first() != QLatin1String("==")) {
            EXPECT_EQ(words.value(1).toInt(), linesOf[words.first()]++)
                << "lines of one writer keep their order";
        }
    }
    EXPECT_EQ(linesOf.value(QStringLiteral("first")), kLines);
    EXPECT_EQ(linesOf.value(QStringLiteral("second")), kLines);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Setup.Log"});
}

// A writer that finds the file moved aside by another's rotation goes on in the fresh file.
TEST_F(DebugLogFixture, AWriterFollowsTheFileAnotherRotated) {
    constexpr qint64 kBound = 600;
    touch(log());
    DebugLog rotating(exe(), kBound);
    DebugLog quiet(exe(), kBound);
    quiet.WriteLine("quiet before");
    for (int i = 0; i < 100 && !QFileInfo::exists(log("Setup.Log.1")); ++i)
        rotating.WriteLine("filling");
    ASSERT_TRUE(QFileInfo::exists(log("Setup.Log.1")));
    quiet.WriteLine("quiet after");
    EXPECT_TRUE(readAll(log("Setup.Log.1")).contains("quiet before"));
    EXPECT_TRUE(readAll(log()).contains("quiet after"));
    EXPECT_FALSE(readAll(log("Setup.Log.1")).contains("quiet after"));
}

mode_t modeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The user chose who may read the log; a fresh file after the rotation keeps that.
TEST_F(DebugLogFixture, RotationKeepsTheFilesMode) {
    for (const mode_t mode : {0600, 0640, 0644}) {
        SCOPED_TRACE(mode);
        QFile::remove(log("Setup.Log.1"));
        touch(log(), QByteArray(600, 'o') + "\r\n");
        ASSERT_EQ(::chmod(QFile::encodeName(log()).constData(), mode), 0);
        DebugLog debugLog(exe(), 400);
        debugLog.WriteLine("after the rotation");
        ASSERT_TRUE(readAll(log()).contains("after the rotation"));
        EXPECT_EQ(modeOf(log()), mode);
        EXPECT_EQ(modeOf(log("Setup.Log.1")), mode);
    }
}

// Only a log that cannot be written at all sends a run to a numbered file of its own; that file
// holds network names and addresses, so only its owner reads it.
TEST_F(DebugLogFixture, AnUnwritableLogFallsBackToAPrivateNumberedFile) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Setup.Log"))); // no file can be opened there
    touch(log("Setup_000.Log"), "taken");
    {
        DebugLog second(exe());
        ASSERT_TRUE(second.IsOn());
        EXPECT_EQ(second.FilePath(), log("Setup_001.Log"));
        DebugLog third(exe());
        EXPECT_EQ(third.FilePath(), log("Setup_002.Log"));
    }
    EXPECT_EQ(readAll(log("Setup_000.Log")), QByteArray("taken"));
    EXPECT_TRUE(readAll(log("Setup_001.Log")).contains("== START LOG =="));
    EXPECT_EQ(modeOf(log("Setup_001.Log")), mode_t(0600));
}

TEST_F(DebugLogFixture, PrintAndErrorLines) {
    touch(log());
    DebugLog debugLog(exe());
    DebugLog::SetInstance(&debugLog);
    LogPrint("LangID: %04X", 0x409u);
    LogPrint("%s has %d", QStringLiteral("list"), 3);
    LogPrint("%d", "not a number"); // a bad conversion writes an empty line, never crashes
    LogError(2);
    LogError(13, "can't open %s", "x");
    DebugLog::SetInstance(nullptr);

    QStringList texts;
    for (const QByteArray& line : readAll(log()).split('\n')) {
        const auto match = kLine.match(QString::fromLatin1(line.chopped(line.endsWith('\r') ? 1 : 0)));
        if (match.hasMatch())
            texts << match.captured(1);
    }
    const QStringList expected{QStringLiteral("== START LOG =="),
                               QStringLiteral("LangID: 0409"),
                               QStringLiteral("list has 3"),
                               QString(),
                               QStringLiteral("Error 2: No such file or directory"),
                               QStringLiteral("can't open x (Error 13: Permission denied)")};
    EXPECT_EQ(texts, expected);
}

// Anyone on the LAN names networks; whoever runs `tail -f Setup.Log` must not get their terminal
// driven, their lines reordered or a forged line break.
TEST_F(DebugLogFixture, WireTextReachesTheFileDefused) {
    const struct {
        const char* ssid;
        const char* logged;
    } cases[] = {
        {"\x1B]0;pwned\x07title", "SSID=\\x1B]0;pwned\\x07title"},
        {"a\xC2\x9B"
         "2Jb",
         "SSID=a\\xC2\\x9B2Jb"},
        {"abc\xE2\x80\xAEgpj.exe", "SSID=abc\\u202Egpj.exe"},
        {"iso\xE2\x81\xA6late\xE2\x81\xA9", "SSID=iso\\u2066late\\u2069"},
        {"one\xE2\x80\xA8two\xE2\x80\xA9", "SSID=one\\u2028two\\u2029"},
        {"forged\r\n(00:00:00:000 0x1) Login success",
         "SSID=forged\\x0D\\x0A(00:00:00:000 0x1) Login success"},
        {"Caf\xC3\xA9", "SSID=Caf\xC3\xA9"},
    };
    touch(log());
    {
        DebugLog debugLog(exe());
        DebugLog::SetInstance(&debugLog);
        for (const auto& c : cases)
            LogPrint("SSID=%s", QString::fromUtf8(c.ssid));
        DebugLog::SetInstance(nullptr);
    }
    const QByteArray written = readAll(log());
    QList<QByteArray> lines = written.split('\n');
    lines.removeFirst(); // the blank line that opens a run
    lines.removeFirst(); // START LOG
    ASSERT_GE(lines.size(), qsizetype(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(lines[qsizetype(i)].endsWith(QByteArray(") ") + cases[i].logged + "\r"))
            << lines[qsizetype(i)].toStdString();
    for (const char raw : {'\x1B', '\x07', '\x9B'})
        EXPECT_FALSE(written.contains(raw));
    EXPECT_FALSE(written.contains("\xE2\x80\xAE"));
}

// A flood must not fill the disk: past its bound the file moves aside once (replacing the one
// before) and a fresh file goes on with the newest lines.
TEST_F(DebugLogFixture, SizeBoundKeepsOnePreviousFile) {
    constexpr qint64 kBound = 400;
    touch(log(), QByteArray(600, 'o') + "\r\n"); // an earlier run already past the bound
    touch(log("Setup.Log.1"), "oldest");
    {
        DebugLog debugLog(exe(), kBound);
        for (int i = 0; i < 40; ++i)
            debugLog.WriteLine("line " + std::to_string(i));
    }
    const QByteArray current = readAll(log());
    const QByteArray previous = readAll(log("Setup.Log.1"));
    EXPECT_LE(current.size(), kBound);
    EXPECT_LE(previous.size(), kBound);
    EXPECT_TRUE(current.contains("== LOG CONTINUED, earlier lines in Setup.Log.1 =="));
    EXPECT_TRUE(current.endsWith("line 39\r\n"));
    EXPECT_FALSE(previous.contains("oldest"));
    EXPECT_FALSE(previous.contains(QByteArray(600, 'o')));
}

TEST_F(DebugLogFixture, ObserverSeesLinesEvenWhenLogIsOff) {
    QStringList seen;
    DebugLog::SetObserver(
        [&](std::string_view text) { seen << QString::fromUtf8(text.data(), qsizetype(text.size())); });
    LogPrint("seen %d", 1);
    DebugLog::SetObserver(nullptr);
    LogPrint("not seen");
    EXPECT_EQ(seen, QStringList{QStringLiteral("seen 1")});
}

} // namespace
