#pragma once
#include "settings/records.h"
#include "settings/terminaltext.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// How `ucp` shows what it learned: one JSON object per record for --json, and plain text for a
// person. Texts from the adapter reach a terminal only through TerminalSafe.

// "00:11:22:33:44:55" in the order the bytes travel in the packet header.
QString HeaderOrderMAC(const MacAddress& mac);
// Channel numbers up to the first 0xFF.
QList<int> ChannelList(const std::array<uint8_t, 128>& channels);
// Strongest signal first; equal signals keep the order they were received in.
QList<SiteRecord> StrongestFirst(QList<SiteRecord> sites);

QJsonObject LinkJson(const LinkStatusRecord& link);
QJsonObject SiteJson(const SiteRecord& site);
QJsonObject AdapterJson(const APDeviceRecord& adapter);
QJsonArray ChannelsJson(const std::array<uint8_t, 128>& channels);

// What `ucp login` learned.
struct LoginFacts {
    MacAddress mac{};
    int port = 0;
    quint32 wpsPin = 0;
    std::array<uint8_t, 128> channels24{};
    std::array<uint8_t, 128> channels5{};
};
QJsonObject LoginJson(const LoginFacts& facts);
// The eight digits, or what a person is told when the adapter sent a number no PIN can have.
QString WPSPinText(quint32 pin);

QString LinkText(const LinkStatusRecord& link);
QString LoginText(const LoginFacts& facts);
QString SurveyText(const QList<SiteRecord>& sites);
QString AdaptersText(const QList<APDeviceRecord>& adapters);
