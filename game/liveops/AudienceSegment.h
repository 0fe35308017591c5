#pragma once
// The player's audience segment, sent once per run from the second session
// on: from the device model (a built-in or remote list of top-paying
// models), the device memory and the country tier. It goes to analytics as
// the user property "user_audience_segment", and a forced remote fetch
// follows 2 s later so that configuration aimed at the segment applies in
// the same run. The backend (FirebaseCustomController) holds one and fills
// its two hooks.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class AudienceSegment {
public:
    enum class Segment { NonPaying = 0, HighPaying = 1, PotentialBuyer = 2 };

    // The document of "top_paying_devices": {"items": [model, ...]}.
    struct StringArrayWrapper {
        std::vector<std::string> items;
    };

    static constexpr const char* kUserProperty = "user_audience_segment";
    static constexpr float kForceFetchDelaySeconds = 2.0f;

    // The built-in top-paying models, in their order.
    static const std::vector<std::string>& DefaultTopPayingDevices();
    // "non_paying", "high_paying" or "potential_buyer".
    static const char* SegmentText(Segment segment);

    std::function<void(const std::string& name, const std::string& value)> setUserProperty;
    std::function<void(float seconds)> forceFetchWithDelay;

    // An empty text or one that does not parse leaves no remote list (the
    // built-in one serves); a parse failure is logged.
    void LoadTopPayingDevicesFromRemote(const std::string& text);
    void OnAudienceSegmentDataReady();
    // Counts only from the second session on.
    void OnAudienceSegmentSessionReady(int sessionsCount);

    // The device model holds an entry of the list as a part, ignoring case.
    bool IsTopPayingDevice() const;
    Segment GetAudienceSegment() const;
    // Once both conditions are in: sends the segment, then asks for the fetch.
    void TrySetAudienceSegment();

    // The remote list in lower case, none when the built-in one serves.
    const std::optional<std::vector<std::string>>& topPayingDevices() const { return _topPayingDevices; }
    bool segmentSet() const { return _audienceSegmentSet; }

private:
    std::optional<std::vector<std::string>> _topPayingDevices;
    bool _audienceSegmentDataReady = false;
    bool _audienceSegmentSessionReady = false;
    bool _audienceSegmentSet = false;
};

} // namespace game
