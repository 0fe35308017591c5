/*
 * Walks a level's task collections, takes out the parts that cannot work and returns one message
 * for each. A Checker works in place on the list it is given: conditions and auto-finish targets
 * go at once, while dependencies are first marked in dropped_ and taken out at the end of the run.
 * The name index is built up front and holds positions, so the list must keep its size and order
 * meanwhile. Find runs the same pass on a copy.
 */
#include "game/level/tasks/TaskCollectionCheck.h"

#include <cstddef>
#include <unordered_map>

namespace game {

namespace {

std::string at(size_t index) { return "[" + std::to_string(index) + "]"; }

// Why the condition cannot match anything; empty when it can.
std::string conditionFault(const TaskCondition& condition) {
    const std::string kind = engine::enumName(condition.conditionEvent);
    if (condition.interactableNames.empty()) return kind + " condition has no interactable names";
    const size_t needed = NeedsTwoNames(condition.conditionEvent) ? 2 : 1;
    // An empty list has returned above, so this fails just for a pair kind with one name: needed
    // is 2, the size is 1.
    if (condition.interactableNames.size() < needed)
        return kind + " condition needs two interactable names, has " + std::to_string(condition.interactableNames.size());
    return {};
}

class Checker {
public:
    explicit Checker(std::vector<TaskCollection>& collections) : collections_(collections) {
        // emplace keeps the entry already there, so a repeated name leads to its first collection,
        // as TaskCollection::Find does.
        for (size_t c = 0; c < collections_.size(); ++c) index_.emplace(collections_[c].taskCollectionName, c);
    }

    // Unknown dependencies are marked for the whole list before the cycle search, which looks
    // names up with at() and would throw on one that is missing. The problems are moved out at the
    // end, so a Checker serves for one run.
    std::vector<TaskProblem> run() {
        for (size_t c = 0; c < collections_.size(); ++c) leaveOutBadConditions(c);
        dropped_.resize(collections_.size());
        for (size_t c = 0; c < collections_.size(); ++c) {
            dropped_[c].assign(collections_[c].dependentTasks.size(), false);
            markUnknownDependencies(c);
            leaveOutUnknownAutoFinish(c);
        }
        markCycles();
        for (size_t c = 0; c < collections_.size(); ++c) {
            // Removal waits until here because the marks and the reported paths count positions in
            // the authored list.
            std::vector<std::string> kept;
            for (size_t d = 0; d < dropped_[c].size(); ++d)
                if (!dropped_[c][d]) kept.push_back(std::move(collections_[c].dependentTasks[d]));
            collections_[c].dependentTasks = std::move(kept);
        }
        return std::move(problems_);
    }

private:
    void report(size_t c, std::string path, std::string message) {
        problems_.push_back({collections_[c].taskCollectionName, "taskCollection" + at(c) + "." + std::move(path),
                             std::move(message)});
    }

    // Drops the conditions that cannot match, reporting them at their place in the file.
    void leaveOutBad(size_t c, std::vector<TaskCondition>& conditions, const std::string& base) {
        std::vector<TaskCondition> kept;
        // i counts the list as it came in: of three conditions with the first and last bad, the
        // reports say [0] and [2], although the kept list has one entry.
        for (size_t i = 0; i < conditions.size(); ++i) {
            std::string fault = conditionFault(conditions[i]);
            if (fault.empty()) kept.push_back(std::move(conditions[i]));
            else report(c, base + at(i), fault + "; the condition is left out");
        }
        conditions = std::move(kept);
    }

    void leaveOutBadConditions(size_t c) {
        TaskCollection& collection = collections_[c];
        for (size_t t = 0; t < collection.tasks.size(); ++t)
            leaveOutBad(c, collection.tasks[t].conditions, "tasks" + at(t) + ".conditions");
        leaveOutBad(c, collection.nonFlowConditions, "nonFlowConditions");
    }

    void markUnknownDependencies(size_t c) {
        const std::vector<std::string>& deps = collections_[c].dependentTasks;
        for (size_t d = 0; d < deps.size(); ++d) {
            if (index_.count(deps[d])) continue;
            dropped_[c][d] = true;
            report(c, "dependentTasks" + at(d), "depends on \"" + deps[d] + "\", which the level does not have; left out");
        }
    }

    void leaveOutUnknownAutoFinish(size_t c) {
        TaskCollection& collection = collections_[c];
        std::vector<AutoFinishTasks> kept;
        for (size_t a = 0; a < collection.autoFinishTasks.size(); ++a) {
            const AutoFinishTasks& entry = collection.autoFinishTasks[a];
            // An entry with an empty name is kept without a report; FinishAutoTasks passes over
            // it.
            if (entry.autoFinishTask.empty() || index_.count(entry.autoFinishTask)) {
                kept.push_back(entry);
                continue;
            }
            report(c, "autoFinishTasks" + at(a),
                   "finishes \"" + entry.autoFinishTask + "\", which the level does not have; left out");
        }
        collection.autoFinishTasks = std::move(kept);
    }

    // Depth-first from each collection in list order, without recursion; a
    // dependency back onto the current path closes a cycle and is dropped.
    void markCycles() {
        // OnPath marks the collections from the root to the current one; Done ones have had all
        // their dependencies followed. Two collections that share a Done dependency therefore form
        // no cycle, and each entry is looked at once.
        enum class Mark { New, OnPath, Done };
        std::vector<Mark> marks(collections_.size(), Mark::New);
        struct Step {
            size_t collection;
            size_t next = 0; // the next dependency to follow
        };
        std::vector<Step> path;
        for (size_t root = 0; root < collections_.size(); ++root) {
            if (marks[root] != Mark::New) continue;
            marks[root] = Mark::OnPath;
            path.push_back({root});
            while (!path.empty()) {
                Step& step = path.back();
                // Copied out of step, since a push_back below can move the path's storage and
                // leave that reference dangling.
                const size_t c = step.collection;
                if (step.next == dropped_[c].size()) {
                    marks[c] = Mark::Done;
                    path.pop_back();
                    continue;
                }
                const size_t d = step.next++;
                if (dropped_[c][d]) continue;
                const std::string& name = collections_[c].dependentTasks[d];
                const size_t target = index_.at(name);
                if (marks[target] == Mark::New) {
                    marks[target] = Mark::OnPath;
                    path.push_back({target});
                } else if (marks[target] == Mark::OnPath) {
                    dropped_[c][d] = true;
                    std::string cycle;
                    bool on = false;
                    // Starts the text at the target and not at the root: with the path X, A, B and
                    // B depending on A it reads "A -> B -> A". A collection that depends on itself
                    // gives "A -> A".
                    for (const Step& s : path) {
                        on = on || s.collection == target;
                        if (on) cycle += collections_[s.collection].taskCollectionName + " -> ";
                    }
                    report(c, "dependentTasks" + at(d),
                           "depends on \"" + name + "\", which closes a cycle (" + cycle + name + "); left out");
                }
            }
        }
    }

    std::vector<TaskCollection>& collections_;
    std::unordered_map<std::string, size_t> index_; // name -> the first collection of that name
    std::vector<std::vector<bool>> dropped_; // per collection, per dependentTasks entry
    std::vector<TaskProblem> problems_;
};

} // namespace

std::vector<TaskProblem> TaskCollectionCheck::LeaveOutBadParts(std::vector<TaskCollection>& collections) {
    return Checker(collections).run();
}

std::vector<TaskProblem> TaskCollectionCheck::Find(const std::vector<TaskCollection>& collections) {
    std::vector<TaskCollection> copy = collections;
    return LeaveOutBadParts(copy);
}

} // namespace game
