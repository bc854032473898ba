#pragma once
// The system's notification permission ("android.permission.POST_NOTIFICATIONS"
// on phones), asked for once the app has started.
//
// Contract
// - RequestPermission asks the system and returns at once; the answer is
//   not reported (read IsPermissionGranted later).
// - Notifications() is usable before any set-up: until the platform layer
//   installs the system's client, a stand-in answers from its setting
//   (not granted unless SetGranted says otherwise; a request grants only
//   when SetGrantOnRequest says so), and records every request in the event
//   log ("service_call").
// - Frame loop only.

#include <memory>

namespace lw {

class INotifications {
public:
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

    virtual ~INotifications() = default;
    virtual bool IsPermissionGranted() const = 0;
    virtual void RequestPermission() = 0;
};

class StandInNotifications final : public INotifications {
public:
    bool IsPermissionGranted() const override { return m_granted; }
    void RequestPermission() override;

    void SetGranted(bool granted) { m_granted = granted; }
    // Whether the player says yes when asked (no unless set).
    void SetGrantOnRequest(bool grant) { m_grantOnRequest = grant; }
    int requests() const { return m_requests; }

private:
    bool m_granted = false;
    bool m_grantOnRequest = false;
    int m_requests = 0;
};

INotifications& Notifications();
// Installs the client (null: a fresh stand-in).
void SetNotifications(std::unique_ptr<INotifications> notifications);

} // namespace lw
