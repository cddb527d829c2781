/*
 * Checks the platform layer: mapping locales and written language identifiers to Windows language
 * IDs and to a shipped translation, names derived from the running test binary, the
 * single-instance lock file and its show-request channel, and reading default gateways from a
 * route table. Each single-instance test uses a fresh UUID-based name so parallel or repeated runs
 * cannot meet each other's files. Those tests also remove the lock files they leave behind.
 */
#include "platform/executable.h"
#include "platform/language.h"
#include "platform/networkinfo.h"
#include "platform/singleinstance.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QUuid>

namespace {

TEST(LanguageTest, WindowsIdentifiers) {
    const struct {
        const char* locale;
        uint16_t id;
    } cases[] = {
        {"en_US", 0x0409}, {"en_GB", 0x0809}, {"zh_TW", 0x0404}, {"zh_CN", 0x0804}, {"de_DE", 0x0407},
        {"de_AT", 0x0C07}, {"fr_FR", 0x040C}, {"it_IT", 0x0410}, {"ja_JP", 0x0411}, {"ko_KR", 0x0412},
        {"es_ES", 0x0C0A}, {"pt_BR", 0x0416}, {"pt_PT", 0x0816}, {"C", 0x0409},     {"sw_KE", 0x0409},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::languageIdForLocale(QLocale(QString::fromLatin1(c.locale))), c.id) << c.locale;
}

TEST(LanguageTest, WrittenLanguagesAndTheLanguageSpoken) {
    const QStringList shipped{"de", "es", "fr", "ja"};
    const struct {
        const char* written;
        std::optional<uint16_t> id;
        const char* spoken; // with the shipped languages
    } cases[] = {
        {"0407", 0x0407, "de"},        {"0x0C07", 0x0C07, "de"}, {"7", 0x0007, "de"},
        {"de", 0x0407, "de"},          {"de_AT", 0x0C07, "de"},  {"de-CH", 0x0807, "de"},
        {"fr_CA.UTF-8", 0x0C0C, "fr"}, {"es_MX", 0x080A, "es"},  {"ja_JP.UTF-8", 0x0411, "ja"},
        {"0x0411", 0x0411, "ja"},      {"it", 0x0410, "en"},     {"0409", 0x0409, "en"},
        {"0804", 0x0804, "en"},        {"", std::nullopt, ""},   {"xx", std::nullopt, ""},
        {"C", std::nullopt, ""},       {"0x", std::nullopt, ""}, {"0x10000", std::nullopt, ""},
        {"0", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const std::optional<uint16_t> id = platform::parseLanguageId(QString::fromLatin1(c.written));
        EXPECT_EQ(id, c.id);
        if (id) {
            EXPECT_EQ(platform::chooseLanguage(*id, shipped), QLatin1String(c.spoken));
            // With no shipped translations, every ID falls back to English.
            EXPECT_EQ(platform::chooseLanguage(*id, {}), QLatin1String("en")); // an English-only build
        }
    }
    EXPECT_EQ(platform::languageCode(0x0C0A), QLatin1String("es"));
    EXPECT_EQ(platform::languageCode(0x007F), QString()); // a primary language the table lacks
}

TEST(ExecutableTest, NamesDeriveFromTheRunningBinary) {
    // Ties the test to the binary's name; renaming the test target breaks these expectations.
    EXPECT_EQ(platform::executableBaseName(), QStringLiteral("platform_tests"));
    // The folder ends in a slash, so a sibling is the folder plus the base name plus the suffix.
    EXPECT_TRUE(platform::executableFolder().endsWith(QLatin1Char('/')));
    EXPECT_EQ(platform::executableSibling(QStringLiteral(".ini")),
              platform::executableFolder() + QStringLiteral("platform_tests.ini"));
}

TEST(SingleInstanceTest, SecondHolderIsRefusedUntilReleased) {
    // Id128 gives the UUID as bare hex digits, keeping the name usable in a file path.
    const QString name = QStringLiteral("test_") + QUuid::createUuid().toString(QUuid::Id128);
    platform::SingleInstanceLock first(name);
    platform::SingleInstanceLock second(name);
    ASSERT_EQ(first.tryAcquire(), platform::SingleInstanceLock::Result::Acquired);
    EXPECT_EQ(second.tryAcquire(), platform::SingleInstanceLock::Result::HeldElsewhere);
    first.release();
    // Once the first lock is released, the second can take it.
    EXPECT_EQ(second.tryAcquire(), platform::SingleInstanceLock::Result::Acquired);
    QFile::remove(second.lockFilePath());
}

TEST(SingleInstanceTest, StaleLockFileOfDeadProcessIsRecovered) {
    const QString name = QStringLiteral("test_") + QUuid::createUuid().toString(QUuid::Id128);
    platform::SingleInstanceLock lock(name);
    {
        QFile stale(lock.lockFilePath());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        // A process ID in the lock file that the test treats as belonging to no running process,
        // so the lock counts as stale.
        stale.write("999999\n"); // left behind by a crashed run
    }
    EXPECT_EQ(lock.tryAcquire(), platform::SingleInstanceLock::Result::Acquired);
    QFile::remove(lock.lockFilePath());
}

// A later start asks the lock's holder to show itself; with nobody listening it is told so.
TEST(SingleInstanceTest, LaterStartAsksTheHolderToShowItself) {
    const QString name = QStringLiteral("test_") + QUuid::createUuid().toString(QUuid::Id128);
    // With no listener yet, the request reports failure instead of blocking.
    EXPECT_FALSE(platform::askRunningInstanceToShow(name)) << "nobody listens yet";

    platform::ShowRequests holder(name);
    ASSERT_TRUE(holder.listen());
    // The spy is attached before the request so the signal cannot be missed.
    QSignalSpy shown(&holder, &platform::ShowRequests::showRequested);
    EXPECT_TRUE(platform::askRunningInstanceToShow(name));
    // wait() runs the event loop, which delivers the request to the holder.
    EXPECT_TRUE(shown.wait(5000));
    EXPECT_EQ(shown.size(), 1);
}

TEST(SingleInstanceTest, ASocketLeftByACrashedHolderIsReplaced) {
    const QString name = QStringLiteral("test_") + QUuid::createUuid().toString(QUuid::Id128);
    platform::ShowRequests holder(name);
    {
        QFile stale(holder.socketPath());
        // A plain file at the socket path must not stop listen() from taking the path over.
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly)); // the path taken, as a dead holder leaves it
    }
    ASSERT_TRUE(holder.listen());
    QSignalSpy shown(&holder, &platform::ShowRequests::showRequested);
    EXPECT_TRUE(platform::askRunningInstanceToShow(name));
    EXPECT_TRUE(shown.wait(5000));
}

TEST(NetworkInfoTest, DefaultGatewaysFromRouteTable) {
    const QByteArray table = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n"
                             "eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\n"
                             "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\n"
                             "wlan0\t00000000\t0101000A\t0003\t0\t0\t600\t00000000\n"
                             "broken line\n";
    const auto gateways = platform::parseRouteTable(table);
    ASSERT_EQ(gateways.size(), 2);
    EXPECT_EQ(gateways[0], qMakePair(QStringLiteral("eth0"), QStringLiteral("192.168.0.1")));
    EXPECT_EQ(gateways[1], qMakePair(QStringLiteral("wlan0"), QStringLiteral("10.0.1.1")));
}

TEST(NetworkInfoTest, SystemTableHasNoLoopback) {
    const platform::SystemNetworkInfo info;
    for (const auto& adapter : info.adapters())
        for (const auto& entry : adapter.addresses)
            EXPECT_FALSE(entry.address.startsWith(QStringLiteral("127."))) << adapter.name.toStdString();
    // interfaceCount() must agree with the list it reports.
    EXPECT_EQ(info.interfaceCount(), info.adapters().size());
}

} // namespace
