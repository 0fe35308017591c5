#include "platform/doubles/PackDeliveryDouble.h"

namespace platform {

PackStatus PackDeliveryDouble::status(const std::string& pack) const {
    auto it = packs.find(pack);
    if (it != packs.end()) return it->second;
    PackStatus s;
    s.name = pack;
    return s;
}

void PackDeliveryDouble::requestStates(const std::vector<std::string>& names,
                                       std::function<void(const std::vector<PackStatus>&)> done) {
    ++stateRequests;
    lastStateRequest = names;
    std::vector<PackStatus> states;
    if (stateAnswer.succeed)
        for (const std::string& n : names) states.push_back(status(n));
    stateAnswer.deliver([done = std::move(done), states = std::move(states)] {
        if (done) done(states);
    });
}

void PackDeliveryDouble::download(const std::vector<std::string>& names, std::function<void(const PackStatus&)> update) {
    for (const std::string& n : names) {
        downloadsAsked.push_back(n);
        PackStatus s = status(n);
        if (holdDownloads) {
            s.state = engine::PackState::Downloading;
            s.downloadedBytes = heldBytes;
            packs[n] = s;
            downloadAnswer.deliver([update, s] {
                if (update) update(s);
            });
            continue;
        }
        s.state = downloadAnswer.succeed ? engine::PackState::Completed : engine::PackState::Failed;
        s.downloadedBytes = downloadAnswer.succeed ? s.totalBytes : 0;
        s.error = downloadAnswer.succeed ? "" : "scripted failure";
        packs[n] = s;
        downloadAnswer.deliver([update, s] {
            if (update) update(s);
        });
    }
}

void PackDeliveryDouble::cancel(const std::vector<std::string>& names) {
    for (const std::string& n : names) {
        cancelsAsked.push_back(n);
        if (auto it = packs.find(n); it != packs.end() && it->second.state != engine::PackState::Completed)
            it->second.state = engine::PackState::Canceled;
    }
}

} // namespace platform
