// Writes the fuzz targets' seed corpora: packets captured between the engine and the simulated
// adapter on the in-memory medium, configuration blocks as the engine builds them, and small
// pictures and texts. Usage: make_fuzz_corpus <corpus folder>
#include "enginedoubles.h"
#include "manualclock.h"
#include "protocol/memorynetwork.h"
#include "protocol/ucppayload.h"
#include "protocol/uucp.h"
#include "settings/appsettings.h"
#include "settings/profile.h"
#include "settings/records.h"
#include "settings/runvalues.h"
#include "sim/simulatedadapter.h"
#include "skin/jpegencoder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <functional>

namespace {

// The MACs the receive and request targets use, so that captured packets pass their peer checks.
const MacAddress kClientMAC{0x02, 0xC1, 0x1E, 0x47, 0x00, 0x01};
const sim::Mac kFuzzAdapterMac{0x00, 0x0A, 0x0B, 0x0C, 0x0D, 0x01};
const sim::Mac kSimAdapterMac{0x00, 0x0C, 0x43, 0x26, 0x60, 0x01};
// The same addresses both targets use. The tap below sorts traffic by whether it came from
// kAdapterAddress.
const QHostAddress kClientAddress(QStringLiteral("10.0.0.1"));
const QHostAddress kAdapterAddress(QStringLiteral("10.0.0.2"));

// The corpus folder, taken from the command line.
QString g_root;
// The run every exchange of the corpus shares, as one wizard run would.
TRunValues g_run;

// Creates the target's subfolder on every call. A failed open or short write ends the program with
// status 1.
void Write(const QString& target, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(g_root + QLatin1Char('/') + target);
    QFile file(g_root + QLatin1Char('/') + target + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

// The same [flags] [length:2] [bytes] layout that InputReader::piece reads back, length
// big-endian: 300 bytes gives 0x01 0x2C.
QByteArray Framed(uint8_t flags, const QByteArray& bytes) {
    QByteArray out(1, char(flags));
    out.append(char(bytes.size() >> 8 & 0xFF)).append(char(bytes.size() & 0xFF));
    return out + bytes;
}

// The engine against the simulated adapter; every datagram either sends is kept.
struct Exchange {
    ManualClock clock;
    MemoryNetwork network{clock};
    fuzz::NoInterfaces interfaces;
    std::unique_ptr<sim::SimulatedAdapter> adapter;
    std::unique_ptr<TUCP> engine;
    // Requests keep the whole transmission because RequestSeeds needs the port each one went to.
    // Answers need only their bytes.
    QList<MemoryNetwork::Transmission> requests;
    QList<QByteArray> answers;

    explicit Exchange(const sim::Mac& adapterMac) {
        // Every transmission not sent from kAdapterAddress is counted as a request.
        network.setDefaultAddress(kClientAddress);
        network.setTap([this](const MemoryNetwork::Transmission& t) {
            if (t.from == kAdapterAddress)
                answers.append(t.datagram);
            else
                requests.append(t);
        });
        sim::AdapterScenario scenario = sim::defaultScenario();
        scenario.mac = adapterMac;
        // Two survey records per answer datagram, where the request target's own scenario uses
        // one.
        scenario.survey.recordsPerDatagram = 2;
        adapter = std::make_unique<sim::SimulatedAdapter>(
            scenario, network, clock, sim::AdapterOptions{{kAdapterAddress}, 1.0, {}, {}});
        // Setting CORPUS_LOG sends the adapter's log lines to stderr.
        if (qEnvironmentVariableIsSet("CORPUS_LOG"))
            QObject::connect(adapter.get(), &sim::SimulatedAdapter::logLine,
                             [](const QString& l) { std::fprintf(stderr, "%s\n", qPrintable(l)); });
        adapter->start();
        engine = std::make_unique<TUCP>(g_run, clock, network, interfaces);
        engine->SetConsole([](const QString&) {});
    }
    // Both lists are cleared first, so after a run they hold only the traffic started here. The
    // clock then runs ms of virtual time, 4000 unless told otherwise.
    void run(const std::function<void(TUCP&)>& start, int ms = 4000) {
        requests.clear();
        answers.clear();
        start(*engine);
        clock.advance(ms);
    }
};

// The codes match the receive target's StartOperation switch: 1 Logout, 2 Reboot, 5 WirelessSet, 6
// GetSiteList, 7 ScanAP, 8 GetLinkStatus, 9 EnableWPS.
struct Operation {
    const char* name;
    uint8_t code; // as the receive target numbers its operations
    std::function<void(TUCP&)> start;
};

// Built once and kept for the program's life.
const QList<Operation>& Operations() {
    static const QList<Operation> list{
        {"logout", 1, [](TUCP& e) { e.Logout(true, 800); }},
        {"siteList", 6, [](TUCP& e) { e.GetSiteList(true, 1500); }},
        {"scanAP", 7, [](TUCP& e) { e.ScanAP(true, 1500); }},
        {"linkStatus", 8, [](TUCP& e) { e.GetLinkStatus(true, 800); }},
        {"enableWPS", 9, [](TUCP& e) { e.EnableWPS(true, 800); }},
        {"wirelessSet", 5, [](TUCP& e) { e.WirelessSet(true, 1500); }},
        {"reboot", 2, [](TUCP& e) { e.Reboot(true, 800); }},
    };
    return list;
}

void WpaProfile() {
    // Starts from an empty profile, so fields set by WepProfile do not carry into this one.
    g_run.WirelessProfile = TWirelessProfile{};
    g_run.WirelessProfile.SSID = QStringLiteral("HomeNet");
    g_run.WirelessProfile.Security = 5;
    g_run.WirelessProfile.PSKKey = QStringLiteral("correct horse");
}

void WepProfile() {
    // Reset for the same reason as in WpaProfile.
    g_run.WirelessProfile = TWirelessProfile{};
    g_run.WirelessProfile.SSID = QStringLiteral("OldRouter");
    g_run.WirelessProfile.Security = 2;
    g_run.WirelessProfile.WEPKey1 = QStringLiteral("0102030405");
}

// A fresh adapter and engine, logged in, then one operation; each seed starts from a login.
std::unique_ptr<Exchange> AfterLogin(const sim::Mac& adapterMac, const Operation* op) {
    auto exchange = std::make_unique<Exchange>(adapterMac);
    // The login gets only 200 ms of virtual time before the operation starts.
    exchange->run([](TUCP& e) { e.Login(true, 1500, true); }, 200);
    if (op)
        exchange->run(op->start);
    // Because run clears the lists, a returned exchange holds only the operation's traffic, or
    // only the login's when op is null.
    return exchange;
}

// Answers as the client hears them: one seed per operation, after a login.
void ReceiveSeeds() {
    // The same MAC as the receive target's kWizardMAC, so captured answers pass that target's
    // own-MAC check.
    g_run.LocalMAC = MacAddress{0x02, 0x00, 0x00, 0x00, 0x00, 0x01};
    // Setup 0 means the target does not log in by itself. Operation byte 0 makes it start Login,
    // and the captured answers follow as flag-0 datagrams.
    QByteArray login("\x00\x00", 2);
    const auto loggedIn = AfterLogin(kFuzzAdapterMac, nullptr);
    for (const QByteArray& answer : loggedIn->answers)
        login += Framed(0, answer);
    Write("receive", "login", login);
    WpaProfile();
    for (const Operation& op : Operations()) {
        // Setup 1 has the target log in by itself first, so the seed carries only the operation's
        // answers.
        QByteArray seed(1, char(1));
        seed.append(char(op.code));
        const auto exchange = AfterLogin(kFuzzAdapterMac, &op);
        for (const QByteArray& answer : exchange->answers)
            seed += Framed(0, answer);
        Write("receive", op.name, seed);
    }
}

// Requests as the adapter hears them: the login, then one operation's requests.
void RequestSeeds() {
    // The same MAC as the request target's kClientMac, so captured requests are framed from the
    // client it expects.
    g_run.LocalMAC = kClientMAC;
    // Only the login run's first request is kept. With no requests, value(0) is empty and Framed
    // gives a zero length.
    const QByteArray login = Framed(0, AfterLogin(kSimAdapterMac, nullptr)->requests.value(0).datagram);
    Write("sim_request", "login", QByteArray(1, char(0)) + login);
    WepProfile();
    for (const Operation& op : Operations()) {
        // Every operation seed repeats the same captured login request ahead of its own requests.
        QByteArray seed = QByteArray(1, char(0)) + login;
        // Flag 8: to the adapter's answer port.
        const auto exchange = AfterLogin(kSimAdapterMac, &op);
        for (const MemoryNetwork::Transmission& request : exchange->requests)
            seed += Framed(request.toPort == ucp::kPort ? 0 : 8, request.datagram);
        Write("sim_request", op.name, seed);
    }
    for (const auto& [name, profile] :
         {std::pair{"configWPA", &WpaProfile}, std::pair{"configWEP", &WepProfile}}) {
        // Setup 2 hands the rest of the seed to the configuration-block reader. value() throws if
        // no block is built for the profile.
        profile();
        Write("sim_request", name,
              QByteArray(1, char(2)) + ucp::TryConfigurationBlock(g_run.WirelessProfile).value());
    }
}

void PictureSeeds() {
    // A 16x8 picture with one white pixel, unlike the target's 8x8 single-colour built-in picture.
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(QColor(0x30, 0x80, 0xC0));
    image.setPixelColor(3, 3, Qt::white);
    // Selector 0 picks the JPEG holder, and selector 1 below picks the bitmap holder.
    Write("skin_picture", "small.jpg", QByteArray(1, char(0)) + EncodeJpeg(image));
    JpegEncoding progressive;
    // A second JPEG seed, encoded with other options.
    progressive.optimizeCoding = true;
    progressive.fullChroma = true;
    Write("skin_picture", "fullchroma.jpg", QByteArray(1, char(0)) + EncodeJpeg(image, progressive));
    // The same picture as a 32-bit bitmap and as an 8-bit indexed one.
    for (const auto format : {QImage::Format_RGB32, QImage::Format_Indexed8}) {
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        image.convertToFormat(format).save(&buffer, "BMP");
        Write("skin_picture", format == QImage::Format_RGB32 ? "rgb32.bmp" : "indexed8.bmp",
              QByteArray(1, char(1)) + bmp);
    }
}

void TextSeeds() {
    // Each first element is the text target's selector: 0 ParseIPv4, 1 ParseIntList (its leading
    // 0x04 gives max 4), 2 hex, 3 key rules, 4 newline-separated address fields.
    const QList<std::pair<uint8_t, QByteArray>> seeds{
        {0, "192.168.1.20"},
        {0, " 10 . 0 .0. 255 "},
        {0, "1.2.3"},
        {1, "\x04"
            "1, 6 \"11\",36"},
        {2, "0aFf3"},
        {2, "00112233445566778899AABBCCDDEEFF"},
        {3, "0102030405"},
        {3, "abcde"},
        {3, "12345678901234567890123456"},
        {3, "correct horse"},
        {4, "192.168.1.20\n255.255.255.0\n192.168.1.1"},
        {4, "10.0.0.0\n255.0.0.0\n"},
    };
    // Files are named seed0, seed1 and so on, in list order.
    int n = 0;
    for (const auto& [selector, text] : seeds)
        Write("text_rules", QStringLiteral("seed%1").arg(n++), QByteArray(1, char(selector)) + text);
}

} // namespace

int main(int argc, char** argv) {
    // Set before the application exists, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // A wrong argument count ends with status 2, and nothing is written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_corpus <corpus folder>\n");
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    // Both settings are set before the first exchange. Engine and adapter then share the factory
    // password as the login password.
    WritableAppSettings().FactoryPassword = QString::fromLatin1(kFactoryPasswordDefault);
    WritableAppSettings().DefaultCipherKey = QString::fromLatin1(kDefaultCipherKeyDefault);
    g_run.LoginPassword = g_run.NewPassword = AppSettings.FactoryPassword;
    // Each seed function sets LocalMAC and the profile it needs itself, so this order only decides
    // which folders are written first.
    ReceiveSeeds();
    RequestSeeds();
    PictureSeeds();
    TextSeeds();
    return 0;
}
