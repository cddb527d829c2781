#pragma once
#include "sim/scenario.h"

#include "protocol/clock.h"
#include "protocol/datagram.h"

#include <optional>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>

namespace sim {

struct AdapterOptions {
    QList<QHostAddress> bindAddresses; // empty: all addresses
    double timeScale = 1.0;            // multiplies every delay of the adapter
    QByteArray factoryPassword;        // empty: the settings' factory password
    QByteArray defaultCipherKey;       // empty: the settings' default cipher key
};

// A wireless adapter on the far side of UCP, as a scenario describes it: it answers the
// requests it can decipher with its password, keeps one client session, stages the password
// and configuration it is sent until the next reboot, and plays the faults it is told to.
class SimulatedAdapter : public QObject {
    Q_OBJECT
public:
    enum class Phase { Stopped, Running, Rebooting, WpsReporting, WpsRestarting };

    SimulatedAdapter(AdapterScenario scenario, DatagramNetwork& network, ProtocolClock& clock,
                     AdapterOptions options = {}, QObject* parent = nullptr);

    // Listens on UDP 5432 and on the answer port; false (and nothing listening) when a port
    // cannot be bound.
    bool start();
    void stop();

    const AdapterScenario& scenario() const { return scenario_; }
    Phase phase() const { return phase_; }

    // A power cut: the session is lost and the adapter starts again as after a Reboot, so what it
    // staged takes effect. Nothing happens while it is stopped or already restarting.
    void powerCut();

    // What the adapter holds: the password and configuration in effect and those staged for the
    // next restart. Secrets are in clear: this is for tests that check what a client stored.
    QJsonObject storedState() const;

signals:
    // What it received, decoded, with every secret masked.
    void logLine(const QString& line);
    // The stored state changed (start, staging, restart, the end of WPS).
    void stateChanged();

private:
    struct Request {
        QPointer<DatagramEndpoint> endpoint;
        QHostAddress address;
        quint16 port = 0;
        Packet packet;
        QByteArray clearPayload;
    };
    struct Link {
        int state = 0;
        int signal = 0;
        QByteArray ssid;
    };

    void receive(DatagramEndpoint* endpoint, const QByteArray& datagram, const QHostAddress& address,
                 quint16 port);
    void read(DatagramEndpoint* endpoint, const QByteArray& datagram, const QHostAddress& address,
              quint16 port);
    void dispatch(const Request& request);
    bool hasSession(const Request& request);
    bool consumeIgnore(Command command);
    bool consumeFailure(Command command);
    bool consumePowerCut(Command command);

    void onLogin(const Request& request);
    void onLogout(const Request& request);
    void onReboot(const Request& request);
    void onChangePassword(const Request& request);
    void onSetConfiguration(const Request& request);
    void onGetLinkStatus(const Request& request);
    void onGetSiteList(const Request& request);
    void onScanAP(const Request& request);
    void onEnableWPS(const Request& request);

    void answer(const Request& request, quint16 sequence, const QByteArray& payload, bool clear = false);
    void answerLater(int delayMs, const Request& request, const QByteArray& payload);
    void answerAsImpostor(const Request& request, quint16 sequence);
    void floodSurvey(const Request& request);
    QByteArray encodeAnswer(const Mac& sender, const Request& request, quint16 sequence,
                            const QByteArray& payload, bool clear = false) const;
    // Sends a datagram through the answer faults: loss, corruption, reordering, copies.
    void transmit(const Request& request, const QByteArray& datagram);
    void sendNow(const Request& request, const QByteArray& datagram);
    void releaseHeldAnswer();
    bool chance(double rate);

    void beginReboot();
    void finishReboot();
    void beginWps();
    void finishWps();
    void joinConfigured(qint64 linkUpAtMs);
    Link currentLink() const;
    QList<QByteArray> surveyAnswers(bool empty) const;

    int scaled(int milliseconds) const;
    // Runs `action` after `milliseconds` unless the adapter changed phase in between.
    void afterDelay(int milliseconds, std::function<void()> action);
    void log(const QString& text);

    AdapterScenario scenario_;
    DatagramNetwork& network_;
    ProtocolClock& clock_;
    AdapterOptions options_;
    QList<DatagramEndpoint*> endpoints_;
    Phase phase_ = Phase::Stopped;
    quint64 phaseEpoch_ = 0;

    QByteArray password_;
    std::optional<QByteArray> stagedPassword_;
    AdapterConfiguration active_;
    AdapterConfiguration staged_;
    std::optional<NetworkInRange> joined_;
    qint64 linkUpAtMs_ = 0;
    std::optional<Mac> session_;

    QMap<Command, int> ignoresLeft_;
    QMap<Command, int> lossesLeft_;
    QMap<Command, int> failuresLeft_;
    QMap<Command, int> powerCutsLeft_;
    QRandomGenerator random_;
    QByteArray lastAnswer_;                                    // what a replay sends again
    std::optional<std::pair<Request, QByteArray>> heldAnswer_; // reordered: waits for the next
};

} // namespace sim
