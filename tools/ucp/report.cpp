/*
 * Turns records learned from the adapter into JSON objects for --json and into aligned plain text
 * for a person. Both forms read channel tables through ChannelList, and both turn the WPS PIN
 * through FormatWPSPin: an empty result becomes JSON null or an explanatory sentence. Strings from
 * the adapter pass through TerminalSafe before they reach the plain text, either directly or
 * through quoted. The functions keep no shared state, so they can be called in any order.
 */
#include "report.h"

#include "settings/appsettings.h"
#include "settings/uutility.h"

#include <algorithm>

QString HeaderOrderMAC(const MacAddress& mac) {
    return FormatMAC(mac.data(), MacOrder::Wire);
}

// Reading stops at the first 0xFF byte; a table with no 0xFF lists all 128 bytes, zeros included.
// For example, bytes {1, 6, 11, 0xFF, 36} give [1, 6, 11].
QList<int> ChannelList(const std::array<uint8_t, 128>& channels) {
    QList<int> list;
    for (const uint8_t channel : channels) {
        if (channel == 0xFF)
            break;
        list << channel;
    }
    return list;
}

// The list is taken by value and sorted in place, so the caller's list keeps its received order.
QList<SiteRecord> StrongestFirst(QList<SiteRecord> sites) {
    std::stable_sort(sites.begin(), sites.end(),
                     [](const SiteRecord& a, const SiteRecord& b) { return a.Signal > b.Signal; });
    return sites;
}

QJsonObject LinkJson(const LinkStatusRecord& link) {
    return {{"state", link.State}, {"signal", link.Signal}, {"ssid", link.SSID}};
}

QJsonObject SiteJson(const SiteRecord& site) {
    return {{"ssid", site.SSID},
            {"band", site.Band},
            {"channel", site.Channel},
            {"signal", site.Signal},
            {"security", site.Security}};
}

QJsonObject AdapterJson(const APDeviceRecord& adapter) {
    return {{"name", adapter.DeviceName},
            {"domain", adapter.Domain},
            {"firmware", adapter.FirmwareVersion},
            {"mac", FormatMAC(adapter.MAC.data())},
            {"ssid", adapter.SSID},
            {"channel", adapter.Channel},
            {"security", adapter.Security}};
}

QJsonArray ChannelsJson(const std::array<uint8_t, 128>& channels) {
    QJsonArray array;
    for (const int channel : ChannelList(channels))
        array.append(channel);
    return array;
}

QString WPSPinText(quint32 pin) {
    return FormatWPSPin(pin).value_or(QStringLiteral("out of range (the adapter sent more than 8 digits)"));
}

namespace {

// null when out of range
QJsonValue pinJson(quint32 pin) {
    const std::optional<QString> text = FormatWPSPin(pin);
    return text ? QJsonValue(*text) : QJsonValue();
}

} // namespace

QJsonObject LoginJson(const LoginFacts& facts) {
    return {{"mac", HeaderOrderMAC(facts.mac)},
            {"port", facts.port},
            {"wps_pin", pinJson(facts.wpsPin)},
            {"channels_24", ChannelsJson(facts.channels24)},
            {"channels_5", ChannelsJson(facts.channels5)}};
}

namespace {

QString channelWords(const std::array<uint8_t, 128>& channels) {
    QStringList words;
    for (const int channel : ChannelList(channels))
        words << QString::number(channel);
    // An empty table, or one whose first byte is 0xFF, prints as "none" rather than as a blank
    // field.
    return words.isEmpty() ? QStringLiteral("none") : words.join(QLatin1Char(' '));
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + TerminalSafe(text) + QLatin1Char('"');
}

} // namespace

QString LinkText(const LinkStatusRecord& link) {
    if (link.State == 0)
        return QStringLiteral("link: not connected\n");
    // Any State other than 0 and 2 counts as connected. The % after %2 stays literal, so a signal
    // of 70 prints "signal 70%".
    if (link.State == 2)
        return QStringLiteral("link: performing WPS\n");
    return QStringLiteral("link: connected to %1, signal %2%\n").arg(quoted(link.SSID)).arg(link.Signal);
}

QString LoginText(const LoginFacts& facts) {
    MacAddress mac = facts.mac;
    // The first arg call fills %1 and %2. Each later call takes the lowest placeholders still
    // open, so port lands in %3 and the last three strings fill %4 to %6. The MAC appears twice:
    // once in header order, and once in FormatMAC's default order as the form to pass to --target.
    return QStringLiteral("adapter MAC       %1 (header order; --target %2)\n"
                          "answer port       %3\n"
                          "WPS PIN           %4\n"
                          "2.4 GHz channels  %5\n"
                          "5 GHz channels    %6\n")
        .arg(HeaderOrderMAC(facts.mac), FormatMAC(mac.data()))
        .arg(facts.port)
        .arg(WPSPinText(facts.wpsPin), channelWords(facts.channels24), channelWords(facts.channels5));
}

QString SurveyText(const QList<SiteRecord>& sites) {
    if (sites.isEmpty())
        return QStringLiteral("no networks found\n");
    // A negative field width pads on the right and a positive one on the left. The header uses the
    // same widths as the rows so the columns line up. The SSID width counts the two quotes, and
    // longer values are not cut, which shifts the rest of that row.
    QString text = QStringLiteral("%1 %2 %3 %4 %5\n")
                       .arg(QStringLiteral("SSID"), -34)
                       .arg(QStringLiteral("GHz"), -8)
                       .arg(QStringLiteral("CH"), 4)
                       .arg(QStringLiteral("Signal"), 7)
                       .arg(QStringLiteral("Security"));
    for (const SiteRecord& site : sites)
        text += QStringLiteral("%1 %2 %3 %4 %5\n")
                    .arg(quoted(site.SSID), -34)
                    .arg(SiteBandText(site.Band), -8)
                    .arg(site.Channel, 4)
                    .arg(QStringLiteral("%1%").arg(site.Signal), 7)
                    .arg(SiteSecurityText(site.Security));
    return text;
}

QString AdaptersText(const QList<APDeviceRecord>& adapters) {
    if (adapters.isEmpty())
        return QStringLiteral("no adapter answered\n");
    QString text;
    // Each adapter becomes its own indented block, in the order given, with no separator line
    // between blocks.
    for (const APDeviceRecord& adapter : adapters)
        text += QStringLiteral("%1\n  domain    %2\n  firmware  %3\n  MAC       %4\n  SSID      %5\n"
                               "  channel   %6\n  security  %7\n")
                    .arg(TerminalSafe(adapter.DeviceName), TerminalSafe(adapter.Domain),
                         TerminalSafe(adapter.FirmwareVersion), FormatMAC(adapter.MAC.data()),
                         quoted(adapter.SSID), ChannelText(adapter.Channel), SecurityText(adapter.Security));
    return text;
}
