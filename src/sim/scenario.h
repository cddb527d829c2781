#pragma once
#include "sim/simpacket.h"

#include <array>
#include <optional>
#include <QByteArray>
#include <QHostAddress>
#include <QJsonDocument>
#include <QList>
#include <QMap>
#include <QString>

namespace sim {

// A wireless network the adapter can see, and what it takes to join it.
struct NetworkInRange {
    QString ssid;
    int band = 0; // 0 2.4 GHz, 1 5 GHz
    int channel = 6;
    int signal = 70;  // percent
    int security = 0; // 0 open, 1 WEP, 2 WPA
    int wirelessType = 0;
    QString passphrase;  // WPA: 8 to 63 characters
    QByteArray wepKey;   // WEP: 5 or 13 key bytes
    int wepKeyIndex = 0; // WEP: the index the key must be given at
};

// The adapter's settings as the configuration block sets them.
struct AdapterConfiguration {
    int lanType = 1;
    std::array<uint8_t, 4> lanIP{};
    std::array<uint8_t, 4> lanSubnet{};
    std::array<uint8_t, 4> lanGateway{};
    int band = 2;
    int wirelessType = 0;
    QByteArray ssid;
    int channel = 0;
    int security = 0;
    int wepKeyIndex = 0;
    std::array<QByteArray, 4> wepKeys;
    int wepAuthentication = 2;
    int wpaEncryption = 3;
    QByteArray psk;
    bool operator==(const AdapterConfiguration&) const = default;
};

struct SurveyBehaviour {
    int recordsPerDatagram = 0; // 0: as many records as one datagram holds
    int repeats = 1;            // times each network is reported (earlier copies weaker)
    int delayMs = 0;            // before the first answer
    int gapMs = 50;             // between answers
};

struct WpsBehaviour {
    bool starts = true;    // EnableWPS answers 1
    QString joins;         // network joined once WPS is over; empty or out of range: none
    int reportMs = 8000;   // link state 2 for this long
    int restartMs = 12000; // then silent for this long
};

struct FaultPlan {
    bool refuseLogin = false;
    QMap<Command, int> ignore;  // the first N requests of a command get no answer
    QMap<Command, int> lose;    // the first N answers of a command are lost after it was carried out
    QMap<Command, int> fail;    // the next N answers report failure; negative: always
    QMap<Command, int> delayMs; // answers to a command go out this much later (never scaled)
    double dropRate = 0.0;      // fraction of answer datagrams lost
    double dropRequestRate = 0.0;
    double reorderRate = 0.0;    // fraction of answer datagrams held back until the next one has gone
    double corruptRate = 0.0;    // fraction of answer datagrams with one byte changed
    quint32 seed = 1;            // every random choice above comes from it
    int duplicates = 0;          // extra copies of every answer datagram
    std::optional<Mac> impostor; // a second adapter that answers every request as failed
    bool replay = false;         // each answer is preceded by the one sent before it
    int siteFlood = 0;           // weak made-up networks sent ahead of each survey answer
    int answerPortLagMs = 0;     // requests on the answer port are read this much later (never scaled)
    // After the next N requests of a command (negative: every one) the adapter loses power and
    // starts again, as after a Reboot.
    QMap<Command, int> powerCutAfter;
};

enum class AnswerAddressing { Sender, Broadcast };

struct AdapterScenario {
    QString name = QStringLiteral("adapter");
    Mac mac{0x00, 0x0C, 0x43, 0x26, 0x60, 0x01};
    QString deviceName = QStringLiteral("GameAdapter");
    QString domain = QStringLiteral("WORKGRP");
    QString firmware = QStringLiteral("1.0.0");
    std::optional<QString> password; // none: the factory password
    quint16 answerPort = kUcpPort;
    quint32 wpsPin = 12345670;
    QByteArray channels24{"\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b", 11};
    QByteArray channels5{"\x24\x28\x2c\x30\x95\x99\x9d\xa1", 8};
    AnswerAddressing answerTo = AnswerAddressing::Sender;
    QList<NetworkInRange> networks;
    SurveyBehaviour survey;
    WpsBehaviour wps;
    int rebootSilenceMs = 15000;
    int joinDelayMs = 3000;
    AdapterConfiguration configuration;
    FaultPlan faults;
};

struct ScenarioLoad {
    QList<AdapterScenario> adapters;
    QString error; // empty on success
};

// One adapter object, or {"adapters": [...]}. Keys starting with "_" are comments.
ScenarioLoad parseScenario(const QJsonDocument& document);
ScenarioLoad loadScenarioFile(const QString& path);

// The adapter that runs when no scenario is given: factory password, answers on 5432, a few
// networks in range.
AdapterScenario defaultScenario();

} // namespace sim
