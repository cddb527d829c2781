// ucp-driver: a small client on the protocol engine for the real-network tests.
//   ucp-driver login|survey|discover --password-file FILE [--collect-ms N] [--limit-ms N] [-v]
// Prints one JSON document on stdout. Exit codes: 0 done, 1 the adapter reported failure,
// 2 usage, 5 no answer, 6 login refused.
#include "platform/networkinfo.h"
#include "protocol/clock.h"
#include "protocol/ucpdefs.h"
#include "protocol/udpnetwork.h"
#include "protocol/uucp.h"
#include "protocol/uutladdress.h"
#include "settings/records.h"
#include "settings/runvalues.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

namespace {

// Exit code 2, the usage code, is returned before the event loop starts when the command is not
// one of the three or the password file cannot be read.
constexpr int kExitUsage = 2;

// Writes each byte as two upper-case hex digits in array order and joins them with colons. The
// padding argument keeps a byte below 16 at two digits, so 0x0C gives "0C".
QString macText(const std::array<uint8_t, 6>& mac) {
    QStringList parts;
    for (uint8_t byte : mac)
        parts << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(':'));
}

// The first 0xFF byte ends the list, and nothing after it is read. A channel of 0 is still listed.
// {1, 6, 0xFF, ...} gives [1, 6], and an array with no 0xFF gives all 128 entries.
QJsonArray channelList(const std::array<uint8_t, 128>& channels) {
    QJsonArray list;
    for (uint8_t channel : channels) {
        if (channel == 0xFF)
            break;
        list.append(channel);
    }
    return list;
}

QJsonObject siteJson(const SiteRecord& site) {
    return {{"ssid", site.SSID},     {"band", site.Band},         {"channel", site.Channel},
            {"signal", site.Signal}, {"security", site.Security}, {"wirelessType", site.WirelessType}};
}

QJsonObject deviceJson(const APDeviceRecord& device) {
    return {
        {"deviceName", device.DeviceName}, {"domain", device.Domain}, {"firmware", device.FirmwareVersion},
        {"mac", macText(device.MAC)},      {"ssid", device.SSID},     {"channel", device.Channel},
        {"security", device.Security}};
}

// Prints the one result document and leaves the event loop with `code`; later calls do nothing.
void finish(const QJsonObject& document, int code) {
    // The limit timer in main and the Driver's task handlers can both reach finish. The flag keeps
    // only the first document and its exit code on stdout.
    static bool finished = false;
    if (finished)
        return;
    finished = true;
    // Compact JSON keeps the document on a single line, and the flush sends it out before the
    // event loop ends.
    std::printf("%s\n", QJsonDocument(document).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
    QCoreApplication::exit(code);
}

// The first line of the file, without its line end.
std::optional<QString> readPassword(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Only the first line is read. An empty file gives an empty password rather than nullopt.
    QByteArray line = file.readLine();
    // The loop strips a CRLF pair as well as a lone LF or CR. Trailing spaces stay part of the
    // password.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // Latin-1 maps every byte to exactly one character, so no byte sequence fails to convert.
    return QString::fromLatin1(line);
}

class Driver : public QObject {
public:
    Driver(const TRunValues& run, TUCP& engine, QString command, int collectMs)
        : run_(run), engine_(engine), command_(std::move(command)), collectMs_(collectMs) {
        // The connection is made in the constructor, before start can send any request, so no task
        // result arrives unheard.
        connect(&engine_, &TUCP::taskDone, this, &Driver::onTaskDone);
    }

    void start() {
        // discover scans for adapters at once. login and survey both begin with a login, and
        // survey goes on from loggedIn.
        if (command_ == QLatin1String("discover"))
            engine_.ScanAP(true, 3000);
        else
            engine_.Login(true, 1500, true);
    }

private:
    void onTaskDone(TaskId task, TaskResult outcome) {
        const int result = int(outcome); // the JSON and the exit code carry the number
        // Task ids other than these three fall through and are ignored.
        if (task == TaskId::Login)
            return loggedIn(result);
        if (task == TaskId::SiteList)
            return surveyed(result);
        // Discovery passes no outcome on. Whatever list the engine holds is reported with result
        // 0, an empty list included.
        if (task == TaskId::DiscoverAP)
            return discovered();
    }

    void loggedIn(int result) {
        // A failed login ends the run with the task's number as both the JSON result and the
        // process exit code.
        if (result != TASK_RESULT_SUCCESS)
            return finish({{"result", result}}, result);
        if (command_ == QLatin1String("survey"))
            return engine_.GetSiteList(true, 1500);
        // The login document reports the peer's MAC and port, the run values' WPS pin, and both
        // channel lists cut at their 0xFF end marker.
        finish({{"result", 0},
                {"adapter", macText(engine_.PeerMAC())},
                {"port", engine_.PeerPort()},
                {"wpsPin", qint64(run_.WPSPin)},
                {"channels24", channelList(run_.Channels24)},
                {"channels5", channelList(run_.Channels5)}},
               0);
    }

    // Later answers of the same survey keep arriving after the first one ended the request.
    void surveyed(int result) {
        if (result != TASK_RESULT_SUCCESS)
            return finish({{"result", result}}, result);
        // The site list is copied only after collectMs_ milliseconds rather than at the first
        // answer, which gives later answers time to add their sites.
        QTimer::singleShot(collectMs_, this, [this] {
            QList<SiteRecord> sites;
            engine_.CopySiteList(&sites);
            QJsonArray list;
            for (const SiteRecord& site : std::as_const(sites))
                list.append(siteJson(site));
            finish({{"result", 0}, {"sites", list}}, 0);
        });
    }

    void discovered() {
        QList<APDeviceRecord> devices;
        engine_.CopyAPDevList(&devices);
        QJsonArray list;
        for (const APDeviceRecord& device : std::as_const(devices))
            list.append(deviceJson(device));
        finish({{"result", 0}, {"adapters", list}}, 0);
    }

    // run_ and engine_ refer to locals of main, which live until app.exec returns.
    const TRunValues& run_;
    TUCP& engine_;
    QString command_;
    int collectMs_;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("login, survey or discover"));
    const QCommandLineOption passwordOption(QStringLiteral("password-file"),
                                            QStringLiteral("File whose first line is the device password."),
                                            QStringLiteral("FILE"));
    const QCommandLineOption collectOption(QStringLiteral("collect-ms"),
                                           QStringLiteral("How long to gather survey answers."),
                                           QStringLiteral("N"), QStringLiteral("1500"));
    const QCommandLineOption limitOption(QStringLiteral("limit-ms"), QStringLiteral("Give up after N ms."),
                                         QStringLiteral("N"), QStringLiteral("20000"));
    const QCommandLineOption verboseOption(QStringLiteral("v"),
                                           QStringLiteral("Protocol console on stderr."));
    parser.addOptions({passwordOption, collectOption, limitOption, verboseOption});
    parser.addHelpOption();
    parser.process(app);

    const QStringList arguments = parser.positionalArguments();
    const QString command = arguments.value(0);
    if (arguments.size() != 1 || !QStringList{"login", "survey", "discover"}.contains(command)) {
        std::fprintf(stderr, "ucp-driver: expected one of login, survey, discover\n");
        return kExitUsage;
    }
    // Only a set option whose file cannot be opened gives nullopt. Without --password-file the
    // password is an empty string, and the run goes on.
    const auto password =
        parser.isSet(passwordOption) ? readPassword(parser.value(passwordOption)) : QString();
    if (!password) {
        std::fprintf(stderr, "ucp-driver: cannot read the password file\n");
        return kExitUsage;
    }
    TRunValues run;
    run.LoginPassword = run.NewPassword = *password;
    run.TargetMAC = kAnyMAC;

    platform::SystemNetworkInfo networkInfo;
    TUtlAddress localAddress(&networkInfo, {}, [] {});
    run.LocalMAC = localAddress.FindLocalMAC();

    UdpNetwork network;
    QtClock clock;
    TUCP engine(run, clock, network, networkInfo);
    const bool verbose = parser.isSet(verboseOption);
    // The console callback always runs, and -v only decides whether its lines reach stderr. This
    // keeps stdout for the JSON document alone.
    engine.SetConsole([verbose](const QString& line) {
        if (verbose)
            std::fprintf(stderr, "%s\n", qPrintable(line));
    });
    // QString::toInt gives 0 for text that is not a number, so a bad --collect-ms copies the site
    // list at once.
    Driver driver(run, engine, command, parser.value(collectOption).toInt());
    // Unless a task result has already called finish, this timer ends the run with 5, no answer. A
    // non-numeric --limit-ms becomes 0.
    QTimer::singleShot(parser.value(limitOption).toInt(), &app, [] { finish({{"result", 5}}, 5); });
    // start is queued to run after app.exec has begun. A result that reaches finish then finds a
    // running loop, and QCoreApplication::exit has something to leave.
    QTimer::singleShot(0, &driver, [&driver] { driver.start(); });
    return app.exec();
}
