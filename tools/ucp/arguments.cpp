/*
 * Turns the ucp command line into a UcpArguments record or an error text, checking form only.
 * ParseUcpArguments walks the words once. Each option is looked up in the options() table and
 * refused if unknown or repeated; it gets its value inline (--name=value) or from the next word,
 * and its apply function stores it. Other words are kept as positional. After the walk, the first
 * positional word picks the command, wps may take a method word, and every option given is checked
 * against the command's bit from bitOf. checkCombinations then rejects settings that clash and
 * reports only the first problem.
 */
#include "arguments.h"

#include <QFile>

#include <functional>
#include <map>

namespace {

// One bit per command, so an option's commands field can name several. AnyCommand is all seven
// bits, and LoggingIn is every command but discover.
enum CommandBit : unsigned {
    Discover = 1 << 0,
    Login = 1 << 1,
    Survey = 1 << 2,
    Status = 1 << 3,
    Configure = 1 << 4,
    Wps = 1 << 5,
    Reboot = 1 << 6,
    AnyCommand = 0x7F,
    LoggingIn = Login | Survey | Status | Configure | Wps | Reboot,
};

// Help has no bit of its own and gets AnyCommand, so an explicit "help" command accepts every
// option.
unsigned bitOf(UcpCommand command) {
    switch (command) {
    case UcpCommand::Discover:
        return Discover;
    case UcpCommand::Login:
        return Login;
    case UcpCommand::Survey:
        return Survey;
    case UcpCommand::Status:
        return Status;
    case UcpCommand::Configure:
        return Configure;
    case UcpCommand::Wps:
        return Wps;
    case UcpCommand::Reboot:
        return Reboot;
    case UcpCommand::Help:
        break;
    }
    return AnyCommand;
}

// Maps the first positional word to a command by exact, case-sensitive match; commandName scans it
// in reverse for messages.
const std::map<QByteArray, UcpCommand> kCommands = {
    {"help", UcpCommand::Help},     {"discover", UcpCommand::Discover}, {"login", UcpCommand::Login},
    {"survey", UcpCommand::Survey}, {"status", UcpCommand::Status},     {"configure", UcpCommand::Configure},
    {"wps", UcpCommand::Wps},       {"reboot", UcpCommand::Reboot},
};

// A value from a fixed list of words.
template <typename T> std::optional<T> oneOf(const QByteArray& value, const std::map<QByteArray, T>& words) {
    // Compares bytes exactly, so "AES" does not match "aes". An unlisted word gives nullopt, which
    // each caller turns into its own error text.
    const auto found = words.find(value);
    return found == words.end() ? std::nullopt : std::optional<T>(found->second);
}

// Both bounds are inclusive and the base is fixed at 10. With 1 and 600, "600" gives 600, while
// "601" or "0x10" give nullopt. A failed conversion also gives nullopt, so callers need only test
// the optional.
std::optional<int> wholeNumber(const QByteArray& value, int low, int high) {
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    if (!ok || number < low || number > high)
        return std::nullopt;
    return number;
}

// Paths are decoded with QFile's rule for local file names, unlike the other text values, which
// are read as Latin-1.
QString path(const QByteArray& value) {
    return QFile::decodeName(value);
}

// One option: its name, whether it takes a value, the commands it belongs to, and how its value
// is stored (returns an error text, or empty).
struct Option {
    // When true, the option takes its value from "--name=value" or else from the next word,
    // whatever that word looks like.
    bool takesValue;
    // A mask of CommandBit values. An option outside the chosen command's bit is rejected only
    // after the whole line has been read.
    unsigned commands;
    // Stores the value into the arguments and returns an empty string on success or the message to
    // show; options without a value receive an empty array.
    std::function<QString(UcpArguments&, const QByteArray&)> apply;
};

// Builds the shared error form: invalid("--wait", "whole seconds from 1 to 600") reads "--wait
// takes whole seconds from 1 to 600".
QString invalid(const char* option, const char* expected) {
    return QStringLiteral("%1 takes %2").arg(QLatin1String(option), QLatin1String(expected));
}

const std::map<QByteArray, Option>& options() {
    // Built once on first use. Each lambda assigns and then returns an empty QString through the
    // comma operator. Lookup is by exact name, so only long spellings are listed and -v is
    // rewritten to --verbose before lookup.
    static const std::map<QByteArray, Option> table = {
        {"--json",
         {false, AnyCommand, [](UcpArguments& a, const QByteArray&) { return a.json = true, QString(); }}},
        {"--verbose",
         {false, AnyCommand, [](UcpArguments& a, const QByteArray&) { return a.verbose = true, QString(); }}},
        {"--target",
         {true, AnyCommand,
          [](UcpArguments& a, const QByteArray& v) {
              a.target = ParseTargetMAC(QString::fromLatin1(v));
              // A malformed MAC leaves target empty, and the returned text ends the parse.
              return a.target ? QString() : invalid("--target", "a MAC such as 01:60:26:43:0C:00");
          }}},
        {"--password-file",
         {true, LoggingIn,
          [](UcpArguments& a, const QByteArray& v) { return a.passwordFile = path(v), QString(); }}},
        {"--wait",
         {true, Survey,
          [](UcpArguments& a, const QByteArray& v) {
              const auto seconds = wholeNumber(v, 1, 600);
              // On failure 0 is stored, but the returned error ends the parse, so that value is
              // never read.
              a.surveyWaitSeconds = seconds.value_or(0);
              return seconds ? QString() : invalid("--wait", "whole seconds from 1 to 600");
          }}},
        {"--new-password-file",
         {true, Configure | Wps,
          [](UcpArguments& a, const QByteArray& v) { return a.newPasswordFile = path(v), QString(); }}},
        {"--remember",
         {false, Configure | Wps,
          [](UcpArguments& a, const QByteArray&) { return a.remember = true, QString(); }}},
        {"--ssid",
         {true, Configure,
          [](UcpArguments& a, const QByteArray& v) { return a.configure.ssid = v, QString(); }}},
        {"--band",
         {true, Configure,
          [](UcpArguments& a, const QByteArray& v) {
              // The numbers are the band codes: "2.4" gives 0, "5" gives 1, "any" gives 2.
              a.configure.band = oneOf<int>(v, {{"2.4", 0}, {"5", 1}, {"any", 2}});
              return a.configure.band ? QString() : invalid("--band", "2.4, 5 or any");
          }}},
        {"--adhoc",
         {false, Configure,
          [](UcpArguments& a, const QByteArray&) { return a.configure.adhoc = true, QString(); }}},
        {"--channel",
         {true, Configure,
          [](UcpArguments& a, const QByteArray& v) {
              // Channel 0 is accepted here as automatic; checkCombinations decides whether a
              // channel fits the other settings.
              a.configure.channel = wholeNumber(v, 0, 255);
              return a.configure.channel ? QString()
                                         : invalid("--channel", "a channel from 0 (automatic) to 255");
          }}},
        {"--security",
         {true, Configure,
          [](UcpArguments& a, const QByteArray& v) {
              // Kept as text because checkCombinations tells WEP from WPA by the "wep" and "wpa"
              // prefixes.
              static const QList<QByteArray> kinds = {"none", "wep",  "wep64",   "wep128",
                                                      "wpa",  "wpa2", "wpa-auto"};
              if (!kinds.contains(v))
                  return invalid("--security", "none, wep, wep64, wep128, wpa, wpa2 or wpa-auto");
              return a.configure.security = QString::fromLatin1(v), QString();
          }}},
        {"--wep-key-file",
         {true, Configure,
          [](UcpArguments& a, const QByteArray& v) { return a.configure.wepKeyFile = path(v), QString(); }}},
        {"--wep-passphrase-file",
         {true, Configure,
          [](UcpArguments& a, const QByteArray& v) {
              return a.configure.wepPassphraseFile = path(v), QString();
          }}},
        {"--wep-index",
         {true, Configure,
          [](UcpArguments& a, const QByteArray& v) {
              // The user counts keys from 1 and the stored index counts from 0, so "--wep-index 3"
              // stores 2. Nothing is stored when the value is out of range.
              const auto index = wholeNumber(v, 1, 4);
              if (index)
                  a.configure.wepIndex = *index - 1;
              return index ? QString() : invalid("--wep-index", "1, 2, 3 or 4");
          }}},
        {"--wep-auth",
         {true, Configure,
          [](UcpArguments& a, const QByteArray& v) {
              a.configure.wepAuth = oneOf<int>(v, {{"open", 0}, {"shared", 1}, {"auto", 2}});
              return a.configure.wepAuth ? QString() : invalid("--wep-auth", "open, shared or auto");
          }}},
        {"--psk-file",
         {true, Configure,
          [](UcpArguments& a, const QByteArray& v) { return a.configure.pskFile = path(v), QString(); }}},
        {"--wpa-encryption",
         {true, Configure,
          [](UcpArguments& a, const QByteArray& v) {
              // These codes start at 1, unlike band and wep-auth, whose codes start at 0.
              a.configure.wpaEncryption = oneOf<int>(v, {{"tkip", 1}, {"aes", 2}, {"auto", 3}});
              return a.configure.wpaEncryption ? QString() : invalid("--wpa-encryption", "tkip, aes or auto");
          }}},
        {"--dhcp",
         {false, Configure,
          [](UcpArguments& a, const QByteArray&) { return a.configure.dhcp = true, QString(); }}},
        {"--static",
         {true, Configure,
          [](UcpArguments& a, const QByteArray& v) {
              // No address form is checked here; any bytes are kept as Latin-1 text.
              return a.configure.staticAddress = QString::fromLatin1(v), QString();
          }}},
        {"--mask",
         {true, Configure,
          [](UcpArguments& a, const QByteArray& v) {
              return a.configure.mask = QString::fromLatin1(v), QString();
          }}},
        {"--gateway",
         {true, Configure,
          [](UcpArguments& a, const QByteArray& v) {
              return a.configure.gateway = QString::fromLatin1(v), QString();
          }}},
    };
    return table;
}

// Reverse lookup by scanning kCommands. Every UcpCommand value has an entry there, so the command
// names in messages are never empty.
QString commandName(UcpCommand command) {
    for (const auto& [name, value] : kCommands)
        if (value == command)
            return QString::fromLatin1(name);
    return {};
}

// Combinations that the options alone cannot rule out.
QString checkCombinations(const UcpArguments& a) {
    // The checks run in a fixed order and only the first failure is returned, so a line with
    // several problems reports them one at a time.
    const ConfigureArguments& c = a.configure;
    // A wpsMethod of 0 means no method word followed wps; the caller has already refused an
    // unknown word, which it marks as -1.
    if (a.command == UcpCommand::Wps && a.wpsMethod == 0)
        return QStringLiteral("wps needs pbc or pin");
    // Every check below concerns configure only; all other commands pass from here.
    if (a.command != UcpCommand::Configure)
        return {};
    if (!c.ssid)
        return QStringLiteral("configure needs --ssid");
    if (c.security.isEmpty())
        return QStringLiteral("configure needs --security (none, wep, wep64, wep128, wpa, wpa2 or wpa-auto)");
    // A channel is accepted only together with --adhoc, even channel 0.
    if (c.channel && !c.adhoc)
        return QStringLiteral("--channel is for an ad-hoc network (--adhoc)");
    if (c.dhcp && c.staticAddress)
        return QStringLiteral("--dhcp and --static exclude each other");
    // Mask or gateway without --static is refused, while --static alone is allowed.
    if ((c.mask || c.gateway) && !c.staticAddress)
        return QStringLiteral("--mask and --gateway belong to --static");
    // Prefix tests: wep, wep64 and wep128 count as WEP; wpa, wpa2 and wpa-auto count as WPA; none
    // counts as neither.
    const bool wep = c.security.startsWith(QLatin1String("wep"));
    const bool wpa = c.security.startsWith(QLatin1String("wpa"));
    // Options meant for the other kind of security are refused before the required-key checks, so
    // "--security none --psk-file k" gets the WPA message.
    if (!wep && (!c.wepKeyFile.isEmpty() || !c.wepPassphraseFile.isEmpty() || c.wepIndex || c.wepAuth))
        return QStringLiteral("WEP options need --security wep, wep64 or wep128");
    if (!wpa && (!c.pskFile.isEmpty() || c.wpaEncryption))
        return QStringLiteral("--psk-file and --wpa-encryption need --security wpa, wpa2 or wpa-auto");
    // The two isEmpty() results are equal when both files or neither were given; WEP needs exactly
    // one of them.
    if (wep && c.wepKeyFile.isEmpty() == c.wepPassphraseFile.isEmpty())
        return QStringLiteral("WEP needs either --wep-key-file or --wep-passphrase-file");
    // Plain wep is refused with any --wep-index, even 1.
    if (c.security == QLatin1String("wep") && c.wepIndex)
        return QStringLiteral(
            "--security wep takes one key at index 1; give wep64 or wep128 for --wep-index");
    if (wpa && c.pskFile.isEmpty())
        return QStringLiteral("WPA needs --psk-file");
    // "-" names standard input, which can be read only once, so at most one of these five secret
    // files may use it.
    QStringList standardInput;
    for (const QString* file :
         {&a.passwordFile, &a.newPasswordFile, &c.wepKeyFile, &c.wepPassphraseFile, &c.pskFile})
        if (*file == QLatin1String("-"))
            standardInput << *file;
    if (standardInput.size() > 1)
        return QStringLiteral("only one file can be standard input (-)");
    return {};
}

} // namespace

// Expects exactly six colon-separated fields of exactly two hex digits each, so "1:60:26:43:0C:00"
// or seven fields give nullopt. The text is stored reversed: "01:60:26:43:0C:00" puts 0x01 in
// mac[5] and 0x00 in mac[0].
std::optional<MacAddress> ParseTargetMAC(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 6)
        return std::nullopt;
    MacAddress mac{};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok, 16);
        if (!ok || parts[i].size() != 2 || value > 0xFF)
            return std::nullopt;
        mac[size_t(5 - i)] = uint8_t(value); // FormatMAC writes the last wire byte first
    }
    return mac;
}

ParsedArguments ParseUcpArguments(const QList<QByteArray>& arguments) {
    UcpArguments parsed;
    QList<QByteArray> positional;
    QList<QByteArray> given;
    bool help = false;
    // One pass over the words. Options may stand before or after the command, so their command
    // masks are checked only once the command is known.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QByteArray word = arguments[i];
        // Help is noted and parsing goes on, so errors in other words are still reported. It is
        // not recorded as given, so it never counts as a repeat.
        if (word == "-h" || word == "--help") {
            help = true;
            continue;
        }
        // -v is the only short alias. Rewriting it first means "-v --verbose" counts as the same
        // option given twice.
        if (word == "-v")
            word = "--verbose";
        // A lone "-" is positional here; as an option's value it is consumed by the value step
        // below instead.
        if (!word.startsWith('-') || word == "-") {
            positional << word;
            continue;
        }
        QByteArray name = word;
        std::optional<QByteArray> value;
        // Only long options split at "=". "--ssid=" gives an empty value that still counts as
        // present, while "-x=1" is looked up whole and is unknown.
        if (const qsizetype equals = word.indexOf('='); word.startsWith("--") && equals > 0) {
            name = word.left(equals);
            value = word.mid(equals + 1);
        }
        const auto option = options().find(name);
        if (option == options().end())
            return {std::nullopt, QStringLiteral("unknown option %1").arg(QString::fromLatin1(name))};
        // Repeats are refused by name, so even a flag such as --json may appear only once.
        if (given.contains(name))
            return {std::nullopt, QStringLiteral("%1 is given twice").arg(QString::fromLatin1(name))};
        given << name;
        // An option that takes a value, given without "=", consumes the next word unchecked, so
        // "--ssid --json" names a network "--json". The index then skips that word.
        if (option->second.takesValue && !value) {
            if (i + 1 >= arguments.size())
                return {std::nullopt, QStringLiteral("%1 needs a value").arg(QString::fromLatin1(name))};
            value = arguments[++i];
        } else if (!option->second.takesValue && value) {
            return {std::nullopt, QStringLiteral("%1 takes no value").arg(QString::fromLatin1(name))};
        }
        // Values are stored as soon as they are read, before the command is known.
        if (const QString error = option->second.apply(parsed, value.value_or(QByteArray()));
            !error.isEmpty())
            return {std::nullopt, error};
    }
    // With -h/--help or no command word, the record comes back with the default Help command and
    // no error.
    if (help || positional.isEmpty())
        return {parsed, {}}; // Help
    const auto command = oneOf(positional.takeFirst(), kCommands);
    if (!command)
        return {std::nullopt, QStringLiteral("unknown command; try ucp --help")};
    parsed.command = *command;
    // Only wps takes a second positional word: "pin" gives 1, "pbc" gives 2 and any other word
    // gives -1, which is refused just below. No word leaves 0 for checkCombinations.
    if (parsed.command == UcpCommand::Wps && !positional.isEmpty())
        parsed.wpsMethod = oneOf<int>(positional.takeFirst(), {{"pin", 1}, {"pbc", 2}}).value_or(-1);
    if (parsed.wpsMethod < 0)
        return {std::nullopt, QStringLiteral("wps takes pbc or pin")};
    // Any positional word left over, as in "ucp status now", is an error naming the first such
    // word.
    if (!positional.isEmpty())
        return {std::nullopt,
                QStringLiteral("unexpected argument %1").arg(QString::fromLatin1(positional.first()))};
    // Options are checked in the order given, so the first one outside the command's mask is
    // named: "ucp status --wait 3" gives "--wait does not apply to status".
    for (const QByteArray& name : std::as_const(given))
        if (!(options().at(name).commands & bitOf(parsed.command)))
            return {std::nullopt, QStringLiteral("%1 does not apply to %2")
                                      .arg(QString::fromLatin1(name), commandName(parsed.command))};
    if (const QString error = checkCombinations(parsed); !error.isEmpty())
        return {std::nullopt, error};
    return {parsed, {}};
}

QString UcpUsage() {
    return QStringLiteral(R"(Usage: ucp [options] COMMAND [options]

Talks to the wireless gaming adapter over UCP (UDP broadcast, port 5432).

Commands:
  discover                 list every adapter that answers a discovery window
  login                    log in; show the adapter's MAC, answer port, WPS PIN, channel lists
  survey [--wait SECONDS]  networks the adapter sees, strongest first (default wait 5 s)
  status                   the adapter's link state, signal and SSID
  configure ...            send a network profile, restart the adapter, report the link
  wps pbc|pin              join by WPS push button or PIN, then report the link
  reboot                   restart the adapter

Options for every command:
  --json                   print exactly one JSON document on stdout
  -v, --verbose            protocol log lines on stderr
  --target MAC             address one adapter, MAC written as discover prints it
                           (the last byte on the wire first, e.g. 01:60:26:43:0C:00);
                           default: any adapter
  --password-file FILE     the adapter's password (- reads standard input); otherwise the
                           environment variable UCP_PASSWORD, the remembered password, or the
                           factory password
  -h, --help               this text

configure:
  --ssid SSID              network name (up to 32 bytes)
  --security KIND          none, wep, wep64, wep128, wpa, wpa2 or wpa-auto
                           (wep: the length follows from the key, or a passphrase tries 128-bit
                           keys and then 64-bit keys when the link stays down)
  --band 2.4|5|any         default from the settings (any)
  --adhoc [--channel N]    an ad-hoc network (channel 0: automatic)
  --wep-key-file FILE      one to four hexadecimal keys, a line each (wep: one key, as text
                           of 5 or 13 characters or as 10 or 26 hex digits)
  --wep-passphrase-file F  generate the keys from a passphrase (up to 16 characters)
  --wep-index 1..4         the transmit key (default 1)
  --wep-auth open|shared|auto
  --psk-file FILE          WPA passphrase (8 to 63 characters) or 64 hex digits
  --wpa-encryption tkip|aes|auto
  --dhcp                   the adapter takes its address automatically
  --static ADDR --mask MASK --gateway GW
                           a fixed address (without --mask the usual mask for ADDR's class)
  --new-password-file FILE give the adapter a new password (1 to 15 characters)
  --remember               keep the new password in the credential store

wps: --new-password-file and --remember as for configure.

Secrets are read from files (at most 4096 bytes) or the environment, never from the command
line. A trailing line break in a file is not part of the secret. The adapter's password takes
printable ASCII only: letters A-Z and a-z, digits, space and the symbols of an English keyboard.

The protocol's traffic is obfuscated, not encrypted: anyone on the same network can read the
passwords and keys it carries. Use ucp only on a network you trust.

Exit status: 0 success, 1 the adapter reported a failure (or the link stayed down),
2 usage or input error, 5 no answer, 6 login refused.
)");
}
