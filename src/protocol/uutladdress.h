#pragma once
#include "platform/networkinfo.h"
#include "settings/records.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The computer's own network facts for the protocol: interface count, adapter table, the
// address lookup, the local MAC and the ARP flush, over a platform::NetworkInfoSource.
// Problems are shown to the user through the message callback (the UI supplies a message box).

inline constexpr const char* kMsgLoadLibrary = "Couldn't load iphlpapi.dll";
inline constexpr const char* kMsgAllocateMemory = "Couldn't allocate memory";

class TUtlAddress {
public:
    using MessageSink = std::function<void(const QString&)>;
    using ArpFlush = std::function<void()>;

    // `source` may be null: then nothing is available and the first use reports kMsgLoadLibrary.
    explicit TUtlAddress(const platform::NetworkInfoSource* source, MessageSink showMessage = {},
                         ArpFlush flush = platform::flushArpCache);

    // True when the adapter information is available; later calls after a success return at once.
    bool LoadLibrary();
    // Interfaces other than loopback; 0 when nothing is available.
    int InterfaceCount();
    // The adapters in the OS's order, or nothing.
    std::optional<QList<platform::AdapterInfo>> AdapterTable();

    // Addresses in host byte order (192.168.1.2 is 0xC0A80102).
    struct AddressInfo {
        quint32 Address = 0;
        quint32 Mask = 0;
        quint32 Gateway = 0;
        MacAddress MAC{};
    };
    // requested 0: the first adapter address that is not 0.0.0.0; otherwise the entry with that
    // address. Mask from the entry, first gateway and hardware address from its adapter.
    std::optional<AddressInfo> AddressLookup(quint32 requested);

    // The hardware address behind the first usable address, or six random bytes when there is none.
    MacAddress FindLocalMAC();

    // Starts the OS's ARP cache flush, not waited for.
    void FlushArp();

private:
    void show(const char* message);

    const platform::NetworkInfoSource* source_;
    MessageSink showMessage_;
    ArpFlush flush_;
    bool loaded_ = false;
};
