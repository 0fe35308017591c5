/*
 * Runs a review as two chained answers around one Run: the first launches the flow, the second
 * decides how it ended. Only ReviewFlow keeps the Run alive between answers, as the callbacks hold
 * weak pointers. Replacing or destroying it therefore silences them, and the dropped run's done is
 * not called.
 */
#include "platform/device/ReviewFlow.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "platform/Services.h"

namespace platform {

namespace {
constexpr const char* kTag = "ReviewFlow";
}

struct ReviewFlow::Run {
    std::string packageName;
    bool fromSettings = false;
    CallOrigin origin = CallOrigin::Program;
    double startedAt = 0;
    std::function<void(ReviewEnd)> done;
    bool finished = false;

    void end(ReviewEnd how) {
        // Set before done runs, so the callback sees running() as false and can start another
        // review.
        finished = true;
        if (done) done(how);
    }
    // True when the step's answer failed: logged, and the run has ended.
    bool stepFailed(const ReviewAnswer& answer, const char* operation) {
        if (answer.ok) return false;
        engine::Log::info(kTag, std::string(operation) + " error : " + answer.error);
        failOrFallBack();
        return true;
    }
    void failOrFallBack() {
        if (fromSettings) {
            // The link's result is not used: StorePage means the fallback was taken, even if the
            // link was refused.
            services().links->openStorePage(packageName, origin);
            end(ReviewEnd::StorePage);
        } else {
            end(ReviewEnd::Failed);
        }
    }
};

ReviewFlow::ReviewFlow() = default;

ReviewFlow::~ReviewFlow() = default;

bool ReviewFlow::running() const { return run_ && !run_->finished; }

void ReviewFlow::start(const std::string& packageName, bool fromSettings, CallOrigin origin,
                       std::function<void(ReviewEnd)> done) {
    // A running review is dropped with its Run: its answers find it gone.
    run_ = std::make_shared<Run>(Run{packageName, fromSettings, origin, engine::Time::unscaledTime(), std::move(done)});
    std::weak_ptr<Run> weak = run_;
    services().review->requestReviewFlow([weak](const ReviewAnswer& request) {
        auto run = weak.lock();
        // When stepFailed() returns true it has already ended the run, so returning is enough.
        if (!run || run->finished || run->stepFailed(request, "requestFlowOperation")) return;
        services().review->launchReviewFlow(request.info, [weak](const ReviewAnswer& launch) {
            auto current = weak.lock();
            if (!current || current->finished || current->stepFailed(launch, "launchFlowOperation")) return;
            // The time includes the wait for the request's answer. A start at 10.0 and an end at
            // 11.2 gives 1.2 s, below the limit, which opens the store page for a run from the
            // settings; other runs end as Launched whatever the time.
            bool fast = engine::Time::unscaledTime() - current->startedAt < kShownSeconds;
            if (fast && current->fromSettings) current->failOrFallBack();
            else current->end(ReviewEnd::Launched);
        });
    });
}

} // namespace platform
