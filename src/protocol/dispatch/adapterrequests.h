#pragma once
#include "protocol/ucpdefs.h"
#include "settings/records.h"

#include <QList>

#include <functional>

class QObject;

// What a page asks of the adapter: start a request or a run and hear its result, read what the
// adapter reported, watch WPS. Nothing of how runs are dispatched or logged in to. Results of
// runs come to the continuation, posted, unless `context` is gone by then.
class AdapterRequests {
public:
    using RunDone = std::function<void(TaskResult)>;
    using Done = std::function<void(bool ok)>;

    virtual ~AdapterRequests() = default;

    virtual void SiteSurvey() = 0;
    virtual int CopySiteList(QList<SiteRecord>* list) const = 0;
    virtual void RunDiscovery(QObject* context, Done done) = 0;
    virtual int CopyAPDevList(QList<APDeviceRecord>* list) const = 0;
    // With `wep64Fallback`, a WEP passphrase whose 128-bit keys leave the link down is sent again
    // as 64-bit keys; `tryingWEP64` (may be empty) hears when.
    virtual void RunConfiguration(bool wep64Fallback, QObject* context, RunDone done,
                                  std::function<void()> tryingWEP64) = 0;
    virtual void LinkStatusRequest() = 0;

    virtual void EnableWPS() = 0;
    virtual void StartWPSWatch() = 0;
    virtual void ArmWPSTimeLimit() = 0;
    virtual void StopWPSWatch(::WPSState finalState) = 0;
    virtual ::WPSState WPSState() const = 0;
};
