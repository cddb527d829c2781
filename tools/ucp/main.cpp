// ucp: the adapter's command-line client on the wizard's own protocol logic.
#include "arguments.h"
#include "client.h"
#include "inputs.h"
#include "output.h"
#include "platform/executable.h"
#include "platform/networkinfo.h"
#include "platform/terminationsignals.h"
#include "protocol/clock.h"
#include "protocol/dispatch/uformudp.h"
#include "protocol/udpnetwork.h"
#include "settings/appsettings.h"
#include "settings/passwordvault.h"
#include "settings/runvalues.h"
#include "settings/udebug.h"
#include "waiter.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

namespace {

// Unusable input exits with 2, apart from the command results 0, 1, 5 and 6.
constexpr int kExitUsage = 2;
// 130 is the shell's 128 plus SIGINT's number 2.
constexpr int kExitInterrupted = 130;

// Help never reaches here, as main answers it first; its case only returns a default result.
CommandResult run(UcpClient& client, const UcpArguments& a, const ConfigureRequest& request,
                  const std::optional<Secret>& newPassword) {
    switch (a.command) {
    case UcpCommand::Discover:
        return client.Discover(a.target);
    case UcpCommand::Login:
        return client.Login(a.target);
    case UcpCommand::Survey:
        // The wait is given in seconds and taken in milliseconds: 10 becomes 10000.
        return client.Survey(a.target, a.surveyWaitSeconds * 1000);
    case UcpCommand::Status:
        return client.Status(a.target);
    case UcpCommand::Configure:
        return client.Configure(a.target, request, newPassword);
    case UcpCommand::Wps:
        return client.Wps(a.target, a.wpsMethod, newPassword);
    case UcpCommand::Reboot:
        return client.Reboot(a.target);
    case UcpCommand::Help:
        break;
    }
    return {};
}

std::optional<QByteArray> passwordFromEnvironment() {
    // Unset and set-but-empty differ: an empty value is still a given password.
    if (!qEnvironmentVariableIsSet("UCP_PASSWORD"))
        return std::nullopt;
    return qgetenv("UCP_PASSWORD");
}

} // namespace

int main(int argc, char** argv) {
    DebugLog log(platform::executablePath());
    DebugLog::SetInstance(&log);
    QCoreApplication app(argc, argv);
    LoadAppSettings();

    QList<QByteArray> words;
    for (int i = 1; i < argc; ++i)
        words << QByteArray(argv[i]);
    const ParsedArguments parsed = ParseUcpArguments(words);
    // When parsing fails, the raw words are searched for --json so that the usage error still
    // comes as a JSON document.
    const bool json = parsed.arguments ? parsed.arguments->json : words.contains("--json");
    Output out(json);
    if (!parsed.arguments)
        return out.UsageError(parsed.error, {}, kExitUsage);
    const UcpArguments& a = *parsed.arguments;
    if (a.command == UcpCommand::Help) {
        out.Help(UcpUsage());
        return 0;
    }
    if (a.verbose)
        DebugLog::SetObserver([](std::string_view line) { WriteDiagnostic(line); });

    // Every input is read and checked before anything is sent.
    const FileSource files = SystemFiles();
    const std::unique_ptr<PasswordVault> vault = MakeCredentialStoreVault();
    const PasswordStore passwords(*vault);
    // Discover logs in to nothing, so the factory password only fills the slot, with the Stored
    // origin.
    Secret password(AppSettings.FactoryPassword);
    auto origin = UcpClient::PasswordOrigin::Stored;
    if (a.command != UcpCommand::Discover) {
        PasswordChoice choice = ChooseLoginPassword(a, files, passwordFromEnvironment,
                                                    [&passwords] { return passwords.ReadRemembered(); });
        // An unreadable or refused password ends here with exit 2, before any datagram is sent.
        if (!choice.password)
            return out.UsageError(choice.error.text, choice.error.messageKey, kExitUsage);
        password = std::move(*choice.password);
        origin = choice.given ? UcpClient::PasswordOrigin::Given : UcpClient::PasswordOrigin::Stored;
    }
    const NewPasswordRead newPassword = ReadNewPassword(a, files);
    if (newPassword.failed())
        return out.UsageError(newPassword.error.text, newPassword.error.messageKey, kExitUsage);
    ConfigureRequest request;
    if (a.command == UcpCommand::Configure) {
        const ConfigureBuild build = BuildConfigureRequest(a.configure, files);
        if (!build.request)
            return out.UsageError(build.error.text, build.error.messageKey, kExitUsage);
        request = *build.request;
    }

    UdpNetwork network;
    QtClock clock;
    platform::SystemNetworkInfo networkInfo;
    EventLoopWaiter waiter;
    TRunValues runValues;
    UcpClient client(runValues, clock, network, networkInfo, *vault, waiter);
    // In JSON mode progress lines are dropped, while lookup diagnostics still go to stderr.
    if (!json)
        client.SetProgressSink([](const QString& line) { WriteDiagnostic(line.toStdString()); });
    client.SetDiagnosticSink([](const QString& line) { WriteDiagnostic(line.toStdString()); });
    client.SetAnnounceSink([&out](const QString& line) { out.Announce(line); });
    client.Prepare(password, origin);
    client.SetRememberPassword(a.remember);
    // Interrupted mid-run: leave the adapter logged out rather than holding its session. The
    // Logout datagram is handed to the kernel at once; the waiting command is not unwound.
    platform::OnTerminationSignal(&app, [&client](int) {
        WriteDiagnostic("interrupted");
        // Logout is sent only when a session or an engine run exists; _exit then skips destructors
        // and Qt's teardown.
        if (client.Dispatcher().LoggedIn() || client.Dispatcher().Engine())
            client.Dispatcher().Logout();
        ::_exit(kExitInterrupted);
    });
    const CommandResult result = run(client, a, request, newPassword.password);
    // Output::Result writes the outcome and returns the command's result code as the exit status.
    return out.Result(a.command, result);
}
