#pragma once
// Gives every relevant scene object without a test id one (see ScanAndTagAll
// in the .cpp for the naming rules): two frames after it starts, two frames
// after every scene load, at once when a level has loaded (its room is built
// into the running scene), and every rescanInterval seconds of game time.
// Objects named "[CorvaneUTester]" and everything beneath them are skipped.
// It never adds a second id component and never replaces an id, except the
// one a copy of a tagged object (an instantiated template) brought along.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace game::testing {

class CorvaneTestId;

class CorvaneRuntimeTagger : public engine::Behaviour {
public:
    float rescanInterval = 5;

    // Tags the objects of every loaded scene (and of the kept-across-loads
    // scene when the tagger lives there); returns how many it tagged.
    int scanAndTagAll();

    void start() override;
    void onDestroy() override;

    struct TagCandidate {
        engine::Handle<engine::GameObject> obj;
        std::string shortId;
        std::string fullPath;
        std::string anchorId;
        std::string localId;
    };

private:
    engine::Routine initialScan();
    engine::Routine periodicScan();
    engine::Routine sceneLoadedScan(std::string sceneName);
    void onSceneLoaded(int sceneId);
    void onLevelStarted();
    void collectCandidates(engine::GameObject& object, const std::string& parentPath, CorvaneTestId* anchor,
                           std::vector<TagCandidate>& out) const;
    int resolveCandidatesAndAssign(const std::vector<TagCandidate>& candidates);
    // An id component copied with its object (an instantiated template)
    // from one this tagger gave the id to.
    bool isCopyOfTagged(const CorvaneTestId& id) const;
    void enrichMetadata(CorvaneTestId& id) const;
    void refreshExistingMetadata() const;

    std::map<std::string, engine::Handle<CorvaneTestId>> assigned_; // the ids given, by id
    engine::EventConnection sceneLoadedConnection_;
    bool subscribed_ = false;
};

} // namespace game::testing
