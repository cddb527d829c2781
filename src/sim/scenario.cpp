/*
 * Loads test scenarios from JSON into AdapterScenario values for the simulator. ObjectReader works
 * through one object at a time. Each read call marks its key as seen, checks type and range, and
 * leaves its target unchanged when the key is absent, so defaults survive. All readers in one load
 * share a single error string. readAdapter drives the readers for one adapter and its nested
 * networks, survey, WPS, configuration and faults. parseScenario accepts either a single adapter
 * at the root or an "adapters" list, rejects duplicate MACs and returns no adapters on any error.
 */
#include "sim/scenario.h"

#include "sim/simpacket.h"

#include "settings/profilecodes.h"
#include "settings/wirenames.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>

namespace sim {
namespace {

// Reads one JSON object field by field and remembers the first problem; keys it was never
// asked for are reported as unknown, so a misspelt key does not silently fall back.
class ObjectReader {
public:
    // `error` is held by reference and handed to every nested reader, so a failure deep inside a
    // nested object stops later messages anywhere from replacing it.
    ObjectReader(const QJsonObject& object, QString where, QString& error)
        : object_(object), where_(std::move(where)), error_(error) {}

    // The key is recorded even when absent, which keeps finish() from reporting it; every read
    // method calls this first.
    bool has(const QString& key) {
        seen_.insert(key);
        return object_.contains(key);
    }

    void readString(const QString& key, QString& out) {
        if (!has(key))
            return;
        const QJsonValue value = object_.value(key);
        if (!value.isString())
            return fail(key, QStringLiteral("a string"));
        out = value.toString();
    }

    // Starting from the current value means an absent key leaves `out` untouched; readWide checks
    // the range before narrowing, so the int cast keeps the value when min and max fit in int.
    void readInt(const QString& key, int& out, qint64 min, qint64 max) {
        qint64 wide = out;
        readWide(key, wide, min, max);
        out = int(wide);
    }

    // Rejects non-numbers, values outside [min, max] and fractions; e.g. 3.5 or 300 for a 0 to 255
    // field fail, while 7.0 is stored as 7.
    void readWide(const QString& key, qint64& out, qint64 min, qint64 max) {
        if (!has(key))
            return;
        const QJsonValue value = object_.value(key);
        const double number = value.toDouble();
        // The range first: converting a double beyond qint64 is undefined.
        if (!value.isDouble() || !(number >= double(min) && number <= double(max)) ||
            number != std::trunc(number))
            return fail(key, QStringLiteral("a whole number from %1 to %2").arg(min).arg(max));
        out = qint64(number);
    }

    // Both bounds are inclusive, and unlike readWide, fractions are accepted.
    void readDouble(const QString& key, double& out, double min, double max) {
        if (!has(key))
            return;
        const QJsonValue value = object_.value(key);
        if (!value.isDouble() || value.toDouble() < min || value.toDouble() > max)
            return fail(key, QStringLiteral("a number from %1 to %2").arg(min).arg(max));
        out = value.toDouble();
    }

    void readBool(const QString& key, bool& out) {
        if (!has(key))
            return;
        const QJsonValue value = object_.value(key);
        if (!value.isBool())
            return fail(key, QStringLiteral("true or false"));
        out = value.toBool();
    }

    void readByteList(const QString& key, QByteArray& out) {
        if (!has(key))
            return;
        const QJsonValue value = object_.value(key);
        if (!value.isArray() || value.toArray().size() > 128)
            return fail(key, QStringLiteral("a list of at most 128 channel numbers"));
        QByteArray bytes;
        for (const QJsonValue& item : value.toArray()) {
            const double number = item.toDouble(-1);
            if (!item.isDouble() || number < 0 || number > 254 || number != double(int(number)))
                return fail(key, QStringLiteral("a list of channel numbers from 0 to 254"));
            bytes.append(char(int(number)));
        }
        out = bytes;
    }

    // A nested object; `read` fills from it with its own reader.
    void readObject(const QString& key, const std::function<void(ObjectReader&)>& read) {
        if (!has(key))
            return;
        const QJsonValue value = object_.value(key);
        if (!value.isObject())
            return fail(key, QStringLiteral("an object"));
        // The nested path extends the current one, e.g. "scenario.survey", and the inner reader
        // runs its own unknown-key check once `read` returns.
        ObjectReader inner(value.toObject(), where_ + QLatin1Char('.') + key, error_);
        read(inner);
        inner.finish();
    }

    void readArray(const QString& key, const std::function<void(const QJsonValue&, const QString&)>& read) {
        if (!has(key))
            return;
        const QJsonValue value = object_.value(key);
        if (!value.isArray())
            return fail(key, QStringLiteral("a list"));
        const QJsonArray items = value.toArray();
        // Items get paths like "scenario.networks[2]"; the loop stops at the first error, and
        // `read` must report a wrongly typed item itself.
        for (int i = 0; i < items.size() && error_.isEmpty(); ++i)
            read(items[i], QStringLiteral("%1.%2[%3]").arg(where_, key).arg(i));
    }

    void fail(const QString& key, const QString& expected) {
        if (error_.isEmpty())
            error_ = QStringLiteral("%1.%2: expected %3").arg(where_, key, expected);
    }

    // Keys beginning with an underscore are exempt. Call this only after every read, or keys read
    // later would be flagged as unknown.
    void finish() {
        for (auto it = object_.begin(); it != object_.end() && error_.isEmpty(); ++it)
            if (!it.key().startsWith(QLatin1Char('_')) && !seen_.contains(it.key()))
                error_ = QStringLiteral("%1: unknown key \"%2\"").arg(where_, it.key());
    }

    const QString& where() const { return where_; }
    QString& error() { return error_; }

private:
    QJsonObject object_;
    QString where_;
    QString& error_;
    QSet<QString> seen_;
};

QByteArray wepKeyBytes(const QString& hex, bool& ok) {
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    // Only 5 or 13 decoded bytes from an even-length text pass; e.g. "0102030405" gives five bytes
    // and passes, while "01020304" gives four and fails.
    ok = hex.size() % 2 == 0 && bytes.size() * 2 == hex.size() && !hex.isEmpty() &&
         (bytes.size() == 5 || bytes.size() == 13);
    return bytes;
}

// Every field is read before the cross-field checks. The WEP key is decoded and required only for
// WEP, and the 8 to 63 character passphrase length applies only to WPA, so other networks may
// leave both out.
void readNetwork(ObjectReader& reader, NetworkInRange& network) {
    reader.readString(QStringLiteral("ssid"), network.ssid);
    reader.readInt(QStringLiteral("band"), network.band, 0, 1);
    reader.readInt(QStringLiteral("channel"), network.channel, 0, 255);
    reader.readInt(QStringLiteral("signal"), network.signal, 0, 100);
    reader.readInt(QStringLiteral("security"), network.security, 0, 2);
    reader.readInt(QStringLiteral("wirelessType"), network.wirelessType, 0, 1);
    reader.readString(QStringLiteral("passphrase"), network.passphrase);
    QString wepKey;
    reader.readString(QStringLiteral("wepKey"), wepKey);
    reader.readInt(QStringLiteral("wepKeyIndex"), network.wepKeyIndex, 0, 3);
    // The limit is on UTF-8 bytes, so a name with fewer characters can still exceed it when some
    // characters take several bytes.
    if (NameToBytes(network.ssid).size() > kMaxNameBytes)
        reader.fail(QStringLiteral("ssid"), QStringLiteral("at most 32 bytes in UTF-8"));
    if (network.security == CodeOf(SiteSecurity::WEP)) {
        bool ok = false;
        network.wepKey = wepKeyBytes(wepKey, ok);
        if (!ok)
            reader.fail(QStringLiteral("wepKey"), QStringLiteral("10 or 26 hexadecimal digits"));
    }
    if (network.security == CodeOf(SiteSecurity::WPA) &&
        (network.passphrase.size() < 8 || network.passphrase.size() > 63))
        reader.fail(QStringLiteral("passphrase"), QStringLiteral("8 to 63 characters"));
}

// ssid and psk are always assigned at the end, empty when their keys are absent; ssid is stored as
// UTF-8 and psk as Latin-1. A band of 2 is allowed here but not for networks.
void readConfiguration(ObjectReader& reader, AdapterConfiguration& config) {
    QString ssid, psk;
    reader.readString(QStringLiteral("ssid"), ssid);
    reader.readInt(QStringLiteral("band"), config.band, 0, 2);
    reader.readInt(QStringLiteral("wirelessType"), config.wirelessType, 0, 1);
    reader.readInt(QStringLiteral("channel"), config.channel, 0, 255);
    reader.readInt(QStringLiteral("security"), config.security, 0, 9);
    reader.readInt(QStringLiteral("wepKeyIndex"), config.wepKeyIndex, 0, 3);
    reader.readString(QStringLiteral("psk"), psk);
    reader.readArray(QStringLiteral("wepKeys"), [&](const QJsonValue& value, const QString& where) {
        bool ok = value.isString();
        const QByteArray key = ok ? wepKeyBytes(value.toString(), ok) : QByteArray();
        // Each valid key fills the first slot after those already filled, so keys keep list order;
        // a fifth key or any invalid entry reports an error at that item's path.
        const int index = int(std::count_if(config.wepKeys.begin(), config.wepKeys.end(),
                                            [](const QByteArray& k) { return !k.isEmpty(); }));
        if (!ok || index >= 4) {
            if (reader.error().isEmpty())
                reader.error() =
                    where + QStringLiteral(": expected at most four keys of 10 or 26 hexadecimal digits");
            return;
        }
        config.wepKeys[size_t(index)] = key;
    });
    config.ssid = NameToBytes(ssid);
    config.psk = psk.toLatin1();
}

void readSurvey(ObjectReader& reader, SurveyBehaviour& survey) {
    reader.readInt(QStringLiteral("recordsPerDatagram"), survey.recordsPerDatagram, 0,
                   kMaxSiteRecordsPerAnswer);
    reader.readInt(QStringLiteral("repeats"), survey.repeats, 1, 10);
    reader.readInt(QStringLiteral("delayMs"), survey.delayMs, 0, 600000);
    reader.readInt(QStringLiteral("gapMs"), survey.gapMs, 0, 600000);
}

void readWps(ObjectReader& reader, WpsBehaviour& wps) {
    reader.readBool(QStringLiteral("starts"), wps.starts);
    reader.readString(QStringLiteral("joins"), wps.joins);
    reader.readInt(QStringLiteral("reportMs"), wps.reportMs, 0, 3600000);
    reader.readInt(QStringLiteral("restartMs"), wps.restartMs, 0, 3600000);
}

// {"Command": N}, or with `always` also {"Command": true} (every time).
void readCommandCounts(const QJsonObject& object, const QString& where, QMap<Command, int>& out, int max,
                       bool always, QString& error) {
    // With `always`, {"Command": true} stores -1 and {"Command": 3} stores 3, while false, 2.5 or
    // a value above `max` is an error. Underscore keys are skipped, and the loop stops after the
    // first error.
    for (auto it = object.begin(); it != object.end() && error.isEmpty(); ++it) {
        if (it.key().startsWith(QLatin1Char('_')))
            continue;
        const auto command = commandFromName(it.key());
        if (!command) {
            error = QStringLiteral("%1: unknown command \"%2\"").arg(where, it.key());
            return;
        }
        const QJsonValue value = it.value();
        if (always && value.isBool() && value.toBool())
            out[*command] = -1;
        else if (value.isDouble() && value.toDouble() >= 0 && value.toDouble() <= max &&
                 value.toDouble() == double(int(value.toDouble())))
            out[*command] = int(value.toDouble());
        else
            error = QStringLiteral("%1.%2: expected %3")
                        .arg(where, it.key(),
                             always ? QStringLiteral("a count or true") : QStringLiteral("0 to %1").arg(max));
    }
}

void readFaults(const QJsonObject& object, const QString& where, FaultPlan& faults, QString& error) {
    ObjectReader reader(object, where, error);
    reader.readBool(QStringLiteral("refuseLogin"), faults.refuseLogin);
    reader.readDouble(QStringLiteral("dropRate"), faults.dropRate, 0.0, 1.0);
    reader.readDouble(QStringLiteral("dropRequestRate"), faults.dropRequestRate, 0.0, 1.0);
    reader.readDouble(QStringLiteral("reorderRate"), faults.reorderRate, 0.0, 1.0);
    reader.readDouble(QStringLiteral("corruptRate"), faults.corruptRate, 0.0, 1.0);
    // The seed takes the full unsigned 32-bit range, so it is read wide and narrowed only after
    // the range check.
    qint64 seed = faults.seed;
    reader.readWide(QStringLiteral("seed"), seed, 0, 0xFFFFFFFFLL);
    faults.seed = quint32(seed);
    reader.readInt(QStringLiteral("duplicates"), faults.duplicates, 0, 10);
    reader.readBool(QStringLiteral("replay"), faults.replay);
    reader.readInt(QStringLiteral("siteFlood"), faults.siteFlood, 0, 100000);
    reader.readInt(QStringLiteral("answerPortLagMs"), faults.answerPortLagMs, 0, 60000);
    if (reader.has(QStringLiteral("impostorMac"))) {
        const auto mac = parseMac(object.value(QStringLiteral("impostorMac")).toString());
        if (!mac)
            reader.fail(QStringLiteral("impostorMac"), QStringLiteral("six hexadecimal byte pairs"));
        // impostor takes the parse result directly, so it ends up empty when the text does not
        // parse as a MAC.
        faults.impostor = mac;
    }
    // Each entry binds a JSON key to the map it fills; only delayMs refuses `true` and has a
    // smaller maximum. The has() call marks the key as seen for finish().
    const struct {
        QString key;
        QMap<Command, int>& counts;
        int max;
        bool always;
    } maps[] = {{QStringLiteral("ignore"), faults.ignore, 1000000, true},
                {QStringLiteral("lose"), faults.lose, 1000000, true},
                {QStringLiteral("fail"), faults.fail, 1000000, true},
                {QStringLiteral("delayMs"), faults.delayMs, 600000, false},
                {QStringLiteral("powerCutAfter"), faults.powerCutAfter, 1000000, true}};
    for (const auto& map : maps) {
        if (!reader.has(map.key))
            continue;
        const QJsonValue value = object.value(map.key);
        if (!value.isObject()) {
            reader.fail(map.key, QStringLiteral("an object of command names"));
            continue;
        }
        // readCommandCounts writes to the shared error directly, using a path extended by the map
        // key.
        readCommandCounts(value.toObject(), where + QLatin1Char('.') + map.key, map.counts, map.max,
                          map.always, error);
    }
    reader.finish();
}

AdapterScenario readAdapter(const QJsonObject& object, const QString& where, QString& error) {
    AdapterScenario adapter;
    // The networks list starts empty, so an adapter without a "networks" key has no networks in
    // range.
    adapter.networks.clear();
    ObjectReader reader(object, where, error);
    reader.readString(QStringLiteral("name"), adapter.name);
    if (reader.has(QStringLiteral("mac"))) {
        const auto mac = parseMac(object.value(QStringLiteral("mac")).toString());
        if (!mac)
            reader.fail(QStringLiteral("mac"),
                        QStringLiteral("six hexadecimal byte pairs like 00:0C:43:26:60:01"));
        else
            adapter.mac = *mac;
    }
    reader.readString(QStringLiteral("deviceName"), adapter.deviceName);
    reader.readString(QStringLiteral("domain"), adapter.domain);
    reader.readString(QStringLiteral("firmware"), adapter.firmware);
    if (reader.has(QStringLiteral("password"))) {
        QString password;
        reader.readString(QStringLiteral("password"), password);
        adapter.password = password;
    }
    // answerPort and wpsPin go through wider temporaries and are narrowed only after the range
    // check; the PIN allows up to eight decimal digits.
    int answerPort = adapter.answerPort;
    reader.readInt(QStringLiteral("answerPort"), answerPort, 1, 65535);
    adapter.answerPort = quint16(answerPort);
    qint64 pin = adapter.wpsPin;
    reader.readWide(QStringLiteral("wpsPin"), pin, 0, 99999999);
    adapter.wpsPin = quint32(pin);
    reader.readByteList(QStringLiteral("channels24"), adapter.channels24);
    reader.readByteList(QStringLiteral("channels5"), adapter.channels5);
    // Only "sender" and "broadcast" are accepted, and "sender", which is also the value when the
    // key is absent, keeps the default addressing.
    QString answerTo = QStringLiteral("sender");
    reader.readString(QStringLiteral("answerTo"), answerTo);
    if (answerTo == QLatin1String("broadcast"))
        adapter.answerTo = AnswerAddressing::Broadcast;
    else if (answerTo != QLatin1String("sender"))
        reader.fail(QStringLiteral("answerTo"), QStringLiteral("\"sender\" or \"broadcast\""));
    reader.readInt(QStringLiteral("rebootSilenceMs"), adapter.rebootSilenceMs, 0, 3600000);
    reader.readInt(QStringLiteral("joinDelayMs"), adapter.joinDelayMs, 0, 3600000);
    // Each network has its own reader, so unknown keys are reported per item. A network is
    // appended even after an error, and parseScenario discards such results.
    reader.readArray(QStringLiteral("networks"), [&](const QJsonValue& value, const QString& itemWhere) {
        if (!value.isObject()) {
            if (error.isEmpty())
                error = itemWhere + QStringLiteral(": expected an object");
            return;
        }
        ObjectReader networkReader(value.toObject(), itemWhere, error);
        NetworkInRange network;
        readNetwork(networkReader, network);
        networkReader.finish();
        adapter.networks.append(network);
    });
    reader.readObject(QStringLiteral("survey"), [&](ObjectReader& r) { readSurvey(r, adapter.survey); });
    reader.readObject(QStringLiteral("wps"), [&](ObjectReader& r) { readWps(r, adapter.wps); });
    reader.readObject(QStringLiteral("configuration"),
                      [&](ObjectReader& r) { readConfiguration(r, adapter.configuration); });
    // readFaults takes the raw object and builds its own reader, with its own finish(), instead of
    // going through readObject.
    if (reader.has(QStringLiteral("faults"))) {
        const QJsonValue value = object.value(QStringLiteral("faults"));
        if (value.isObject())
            readFaults(value.toObject(), where + QStringLiteral(".faults"), adapter.faults, error);
        else
            reader.fail(QStringLiteral("faults"), QStringLiteral("an object"));
    }
    // Runs last, so keys read in every branch above count as seen.
    reader.finish();
    return adapter;
}

} // namespace

// A root without "adapters" is read as one adapter at "scenario", so readAdapter checks its keys;
// otherwise the root may hold only "adapters" and underscore keys, and the list must not be empty.
ScenarioLoad parseScenario(const QJsonDocument& document) {
    ScenarioLoad load;
    if (!document.isObject()) {
        load.error = QStringLiteral("the scenario must be a JSON object");
        return load;
    }
    const QJsonObject root = document.object();
    if (!root.contains(QStringLiteral("adapters"))) {
        load.adapters.append(readAdapter(root, QStringLiteral("scenario"), load.error));
    } else {
        ObjectReader reader(root, QStringLiteral("scenario"), load.error);
        reader.readArray(QStringLiteral("adapters"), [&](const QJsonValue& value, const QString& where) {
            if (!value.isObject()) {
                if (load.error.isEmpty())
                    load.error = where + QStringLiteral(": expected an object");
                return;
            }
            load.adapters.append(readAdapter(value.toObject(), where, load.error));
        });
        reader.finish();
        if (load.adapters.isEmpty() && load.error.isEmpty())
            load.error = QStringLiteral("scenario.adapters: expected at least one adapter");
    }
    // MACs are compared by their formatted text, and only the first clash found is reported.
    QSet<QString> macs;
    for (const AdapterScenario& adapter : load.adapters) {
        if (load.error.isEmpty() && macs.contains(formatMac(adapter.mac)))
            load.error = QStringLiteral("two adapters share the MAC %1").arg(formatMac(adapter.mac));
        macs.insert(formatMac(adapter.mac));
    }
    // Clearing on error means callers get either every adapter or none.
    if (!load.error.isEmpty())
        load.adapters.clear();
    return load;
}

// Open and JSON syntax errors name the file, and scenario errors get the path as a prefix.
ScenarioLoad loadScenarioFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("%1: %2").arg(path, file.errorString())};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {
            {},
            QStringLiteral("%1: %2 at offset %3").arg(path, parseError.errorString()).arg(parseError.offset)};
    ScenarioLoad load = parseScenario(document);
    if (!load.error.isEmpty())
        load.error = path + QStringLiteral(": ") + load.error;
    return load;
}

AdapterScenario defaultScenario() {
    AdapterScenario adapter;
    // HomeNet appears twice with the same passphrase, and WPS is set to join that name.
    NetworkInRange home{QStringLiteral("HomeNet"), 0, 6, 82, 2, 0, QStringLiteral("correct horse"), {}, 0};
    NetworkInRange home5{QStringLiteral("HomeNet"), 1, 36, 64, 2, 0, QStringLiteral("correct horse"), {}, 0};
    NetworkInRange legacy{QStringLiteral("OldRouter"),       0, 1, 45, 1, 0, {},
                          QByteArray::fromHex("0102030405"), 0};
    NetworkInRange cafe{QStringLiteral("Cafe Guest"), 0, 11, 30, 0, 0, {}, {}, 0};
    adapter.networks = {home, home5, legacy, cafe};
    adapter.wps.joins = QStringLiteral("HomeNet");
    return adapter;
}

} // namespace sim
