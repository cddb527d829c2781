// The client's receive path: header checks, decipher and every answer handler, fed through the
// engine on the in-memory medium in virtual time.
//
// Input: [setup] [operation] then datagrams, each [flags] [length:2] [bytes]. setup bit 0 logs
// in first (so the handlers behind the peer check run); bit 1 turns the packet dumps on (costly, so
// not for every input). Datagram flags:
//   bit 0  the bytes are [sequence:2] [command] [payload], framed from the adapter's MAC
//   bit 1  the payload is enciphered under the login key as the adapter would
//   bit 2  time runs to the next deadline afterwards (reply timer, re-login)
//   bit 3  another operation starts first (the next byte names it)
#include "enginedoubles.h"
#include "fuzzsupport.h"

#include "manualclock.h"
#include "protocol/memorynetwork.h"
#include "protocol/ucppayload.h"
#include "protocol/uucp.h"
#include "settings/appsettings.h"
#include "settings/records.h"
#include "settings/runvalues.h"
#include "settings/udebug.h"

namespace {

const MacAddress kWizardMAC{0x02, 0x00, 0x00, 0x00, 0x00, 0x01};
const MacAddress kAdapterMAC{0x00, 0x0A, 0x0B, 0x0C, 0x0D, 0x01};
const QHostAddress kAdapterAddress(QStringLiteral("10.0.0.2"));

void StartOperation(TUCP& engine, uint8_t which) {
    switch (which % 10) {
    case 0:
        return engine.Login(true, 1500, false);
    case 1:
        return engine.Logout(true, 800);
    case 2:
        return engine.Reboot(true, 800);
    case 3:
        return engine.ChangePassword(true, 1500);
    case 4:
        return engine.SetConfiguration(true, 1500);
    case 5:
        return engine.WirelessSet(true, 1500);
    case 6:
        return engine.GetSiteList(true, 1500);
    case 7:
        return engine.ScanAP(true, 1500);
    case 8:
        return engine.GetLinkStatus(true, 800);
    default:
        return engine.EnableWPS(true, 800);
    }
}

bool KnownCommand(uint8_t command) {
    switch (command) {
    case ucp::CmdLogin:
    case ucp::CmdLogout:
    case ucp::CmdReboot:
    case ucp::CmdChangePassword:
    case ucp::CmdSetConfiguration:
    case ucp::CmdGetLinkStatus:
    case ucp::CmdGetSiteList:
    case ucp::CmdScanAP:
    case ucp::CmdEnableWPS:
        return true;
    default:
        return false;
    }
}

// Whether the engine must leave its connection as it was: the receive checks refuse the
// datagram, nobody handles its command, or it comes from another adapter than the peer.
bool MustBeRejected(const QByteArray& datagram, const MacAddress& ownMAC, const MacAddress& peer) {
    if (ucp::CheckDatagram(datagram, ownMAC) != ucp::Check::Passed)
        return true;
    const ucp::Header header = ucp::ReadHeader(datagram);
    if (!KnownCommand(header.Command))
        return true;
    const bool peerChecked = header.Command != ucp::CmdLogin && header.Command != ucp::CmdScanAP;
    return peerChecked && header.SenderMAC != peer;
}

QByteArray Frame(const QByteArray& bytes, bool encipher, const QString& loginPassword) {
    const fuzz::RequestFields fields = fuzz::ReadRequestFields(bytes);
    QByteArray datagram = ucp::BuildPacket(kAdapterMAC, fields.sequence, fields.command, fields.payload);
    if (encipher && fields.command != ucp::CmdScanAP)
        ucp::CipherPayload(datagram, ucp::CipherKey(loginPassword));
    return datagram;
}

// Runs everything due within the medium's delay, so that only the next datagram is delivered
// in the step that is checked.
void SettleUntilQuiet(ManualClock& clock) {
    for (int i = 0; i < 16; ++i) {
        const qint64 next = clock.nextDeadline();
        if (next < 0 || next > clock.nowMs() + 1)
            return;
        clock.advance(1);
    }
}

TRunValues loggedOutRun() {
    TRunValues run;
    run.LocalMAC = kWizardMAC;
    run.LoginPassword = run.NewPassword = QStringLiteral("pelto");
    return run;
}

struct Bench {
    TRunValues run = loggedOutRun();
    ManualClock clock;
    MemoryNetwork network{clock};
    fuzz::NoInterfaces interfaces;
    TUCP engine{run, clock, network, interfaces};
    DatagramEndpoint* adapter = network.createEndpoint(nullptr, kAdapterAddress);

    Bench() {
        engine.SetConsole([](const QString& line) { (void)line.size(); });
        adapter->open({}, ucp::kPort);
    }
    ~Bench() { delete adapter; }

    void deliver(const QByteArray& datagram) {
        SettleUntilQuiet(clock);
        const QList<int> pending = engine.PendingCommands();
        const uint16_t sequence = engine.Sequence();
        const MacAddress peer = engine.PeerMAC();
        const bool rejected = MustBeRejected(datagram, run.LocalMAC, peer);
        adapter->broadcast(datagram, ucp::kPort);
        clock.advance(1);
        fuzz::Require(engine.CopySiteList(nullptr) <= TUCP::kMaxSiteRecords, "site list beyond its bound");
        fuzz::Require(engine.CopyAPDevList(nullptr) <= TUCP::kMaxAPDevices, "device list beyond its bound");
        if (!rejected)
            return;
        fuzz::Require(engine.PendingCommands() == pending, "a rejected datagram changed the pending stack");
        fuzz::Require(engine.Sequence() == sequence, "a rejected datagram changed the sequence");
        fuzz::Require(engine.PeerMAC() == peer, "a rejected datagram changed the peer");
    }

    void logIn() {
        engine.Login(true, 1500, true);
        QByteArray answer = ucp::BuildPacket(kAdapterMAC, 1, ucp::CmdLogin, QByteArray("\x15\x38", 2));
        ucp::CipherPayload(answer, ucp::CipherKey(run.LoginPassword));
        deliver(answer);
        fuzz::Require(engine.PeerMAC() == kAdapterMAC, "the login answer was not taken");
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::MakeApplication<QCoreApplication>(argc, argv);
    WritableAppSettings().DefaultCipherKey = QString::fromLatin1(kDefaultCipherKeyDefault);
    DebugLog::SetObserver([](std::string_view line) { (void)line.size(); });
    return 0;
}

// Long inputs were mostly runs of thousands of tiny datagrams: 100 ms each, and no new paths.
constexpr int kMaxDatagrams = 64;

static void Run(fuzz::InputReader& input) {
    Bench bench;
    const uint8_t setup = input.byte();
    WritableAppSettings().Debug = setup & 2;
    if (setup & 1)
        bench.logIn();
    StartOperation(bench.engine, input.byte());
    int delivered = 0;
    while (!input.atEnd()) {
        const uint8_t flags = input.byte();
        if (flags & 8)
            StartOperation(bench.engine, input.byte());
        const QByteArray bytes = input.piece();
        bench.deliver(flags & 1 ? Frame(bytes, flags & 2, bench.run.LoginPassword) : bytes);
        if (flags & 4)
            bench.clock.advanceToNext();
        if (++delivered == kMaxDatagrams)
            break;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InputReader input(data, size);
    Run(input);
    fuzz::DeleteLaterNow();
    return 0;
}
