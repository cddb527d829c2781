#pragma once
#include "settings/records.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The command line of `ucp`, checked for form only (known command, known options, values of the
// right kind). The key and address rules run later, when the profile is built.
enum class UcpCommand { Help, Discover, Login, Survey, Status, Configure, Wps, Reboot };

struct ConfigureArguments {
    std::optional<QByteArray> ssid; // bytes as given
    std::optional<int> band;        // WlBand code
    bool adhoc = false;
    std::optional<int> channel;
    QString security; // none, wep, wep64, wep128, wpa, wpa2, wpa-auto; empty: not given
    QString wepKeyFile;
    QString wepPassphraseFile;
    std::optional<int> wepIndex; // 0..3
    std::optional<int> wepAuth;  // WEPAuthen code
    QString pskFile;
    std::optional<int> wpaEncryption; // WPAEncry code
    bool dhcp = false;
    std::optional<QString> staticAddress;
    std::optional<QString> mask;
    std::optional<QString> gateway;
};

struct UcpArguments {
    UcpCommand command = UcpCommand::Help;
    bool json = false;
    bool verbose = false;
    std::optional<MacAddress> target; // wire order
    QString passwordFile;             // "-" is standard input
    int surveyWaitSeconds = 5;
    int wpsMethod = 0; // 1 PIN, 2 push button
    QString newPasswordFile;
    bool remember = false;
    ConfigureArguments configure;
};

struct ParsedArguments {
    std::optional<UcpArguments> arguments;
    QString error; // set when arguments is empty
};

// `arguments` without the program name, as the bytes the shell passed.
ParsedArguments ParseUcpArguments(const QList<QByteArray>& arguments);

// A MAC as FormatMAC writes it (last wire byte first), into wire order.
std::optional<MacAddress> ParseTargetMAC(const QString& text);

QString UcpUsage();
