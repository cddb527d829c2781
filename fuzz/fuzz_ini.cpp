// The INI store over arbitrary file bytes: the settings load, reads of every kind, and a write
// that must change the one key it names and nothing else.
#include "fuzzsupport.h"

#include "settings/appsettings.h"
#include "settings/udebug.h"
#include "settings/uthreadini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString g_folder;

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    fuzz::Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the scratch INI");
    file.write(bytes);
}

// A write of [Setting] Debug is read back as written, and every display string stays as the
// load read it.
void CheckWriteKeepsTheRest(ThreadIni& ini) {
    const TAppSettings& loaded = AppSettings;
    const QString value = QStringLiteral("written value");
    if (!ini.WriteString(QStringLiteral("Setting"), QStringLiteral("Debug"), value))
        return;
    fuzz::Require(ini.ReadString(QStringLiteral("setting"), QStringLiteral("DEBUG"), "") == value,
                  "a written value does not read back");
    ThreadIni::Locked locked(ini);
    for (int i = 0; i < kDisplayStringCount; ++i) {
        const QString key = QString::fromLatin1(kDisplayStringDefaults[i].key);
        const QString now = locked.file().ReadString(QStringLiteral("String"), key,
                                                     QString::fromUtf8(kDisplayStringDefaults[i].text));
        fuzz::Require(now == loaded.DisplayStrings[i], "a write changed another key");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::MakeApplication<QCoreApplication>(argc, argv);
    static QTemporaryDir folder(QFileInfo::exists(QStringLiteral("/dev/shm"))
                                    ? QStringLiteral("/dev/shm/fuzz-ini-XXXXXX")
                                    : QDir::tempPath() + "/fuzz-ini-XXXXXX");
    g_folder = folder.path();
    DebugLog::SetObserver([](std::string_view line) { (void)line.size(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteBytes(g_folder + QStringLiteral("/Setup.ini"),
               QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    fuzz::Require(LoadAppSettings(g_folder + QStringLiteral("/Setup"), 0x0409), "the settings load failed");
    ThreadIni& ini = *AppSettings.Ini;
    ini.ReadInteger(QStringLiteral("Setting"), QStringLiteral("FontSize"), 0);
    ini.ReadBool(QStringLiteral("Product"), QStringLiteral("SupportAdHocA"), false);
    ReadMessage(QStringLiteral("ErIPAddr"), QStringLiteral("default"));
    CheckWriteKeepsTheRest(ini);
    WritableAppSettings().Ini.reset();
    return 0;
}
