/*
 * Answers the protocol's questions about the local machine's network by reading adapters from a
 * platform::NetworkInfoSource held by pointer, which the object never owns. LoadLibrary gates
 * every query: it only checks that a source exists and caches success in loaded_, so a null source
 * reports its message again on each call. AddressLookup chains LoadLibrary, InterfaceCount and
 * AdapterTable, then scans the adapters' IPv4 entries, and FindLocalMAC builds on it. Messages and
 * the ARP flush go through callbacks that may be empty, in which case they do nothing.
 */
#include "protocol/uutladdress.h"

#include <QHostAddress>
#include <QRandomGenerator>

#include <new>

namespace {

quint32 toHostOrder(const QString& dotted) {
    bool ok = false;
    const quint32 value = QHostAddress(dotted).toIPv4Address(&ok);
    return ok ? value : 0;
}

} // namespace

TUtlAddress::TUtlAddress(const platform::NetworkInfoSource* source, MessageSink showMessage, ArpFlush flush)
    : source_(source), showMessage_(std::move(showMessage)), flush_(std::move(flush)) {}

void TUtlAddress::show(const char* message) {
    if (showMessage_)
        showMessage_(QString::fromLatin1(message));
}

bool TUtlAddress::LoadLibrary() {
    if (loaded_)
        return true;
    if (!source_) {
        show(kMsgLoadLibrary);
        return false;
    }
    loaded_ = true;
    return true;
}

int TUtlAddress::InterfaceCount() {
    if (!LoadLibrary())
        return 0;
    // A negative count from the source is clamped to 0.
    return std::max(0, source_->interfaceCount());
}

std::optional<QList<platform::AdapterInfo>> TUtlAddress::AdapterTable() {
    if (!LoadLibrary())
        return std::nullopt;
    try {
        QList<platform::AdapterInfo> adapters = source_->adapters();
        if (adapters.isEmpty())
            return std::nullopt;
        return adapters;
    } catch (const std::bad_alloc&) {
        show(kMsgAllocateMemory);
        return std::nullopt;
    }
}

std::optional<TUtlAddress::AddressInfo> TUtlAddress::AddressLookup(quint32 requested) {
    if (!LoadLibrary() || InterfaceCount() == 0)
        return std::nullopt;
    const auto adapters = AdapterTable();
    if (!adapters)
        return std::nullopt;
    for (const platform::AdapterInfo& adapter : *adapters) {
        for (const platform::Ipv4Entry& entry : adapter.addresses) {
            const quint32 address = toHostOrder(entry.address);
            // With requested 0 the first non-zero entry wins; otherwise entries that differ are
            // skipped, and unreadable entries, being 0, are always skipped.
            if (address == 0 || (requested != 0 && address != requested))
                continue;
            AddressInfo found;
            found.Address = address;
            found.Mask = toHostOrder(entry.mask);
            found.Gateway = adapter.gateways.isEmpty() ? 0 : toHostOrder(adapter.gateways.first());
            found.MAC = adapter.hardwareAddress;
            return found;
        }
    }
    return std::nullopt;
}

MacAddress TUtlAddress::FindLocalMAC() {
    if (const auto found = AddressLookup(0))
        return found->MAC;
    MacAddress mac;
    // With no usable adapter address each byte is drawn from 0..255, so two calls can return
    // different addresses.
    for (uint8_t& byte : mac)
        byte = uint8_t(QRandomGenerator::global()->bounded(256));
    return mac;
}

void TUtlAddress::FlushArp() {
    if (flush_)
        flush_();
}
