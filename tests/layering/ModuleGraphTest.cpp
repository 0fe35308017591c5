// The engine's modules (the folders under engine/) include each other without
// a cycle. Files directly in engine/ wire the modules together and form the
// top; no module may include them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Graph = std::map<std::string, std::set<std::string>>;

// The brackets set this node apart from the folder names in the graph.
const std::string kTop = "(engine)";

// Module of a path relative to engine/: its first folder, or the top.
std::string moduleOf(const fs::path& relative) {
    auto it = relative.begin();
    // A path with a single part is a file directly in engine/, so "App.h" gives the top and
    // "core/Time.h" gives "core". The path must not be empty, as the first part is stepped over
    // before the comparison.
    if (std::next(it) == relative.end()) return kTop;
    return it->string();
}

// The module graph of the sources below `root`: an edge for each
// `#include "engine/<module>/..."` or `#include "engine/<File>"` between modules.
Graph readGraph(const fs::path& root) {
    // The capture is what follows engine/ up to the closing quote. The pattern is tied to the
    // start of the line, so an include behind a // does not count.
    static const std::regex include(R"(^\s*#\s*include\s*"engine/([^"]+)\")");
    Graph graph;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string from = moduleOf(fs::relative(entry.path(), root));
        // This creates the node even if the module includes no other, so it still appears in the
        // graph and its size.
        graph[from];
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, m, include)) continue;
            const std::string to = moduleOf(fs::path(m[1].str()));
            // Includes within a module are left out, since they would make it a cycle of one. The
            // set merges repeated edges.
            if (to != from) graph[from].insert(to);
        }
    }
    return graph;
}

// One cycle of the graph as "a -> b -> a", or nothing.
std::optional<std::string> findCycle(const Graph& graph) {
    // Depth-first search. Open means the node is on the current path, Done that it has been left
    // for good. An edge to an Open node closes a cycle.
    enum class Mark { None, Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::optional<std::string> found;

    // A lambda cannot call itself by name, so it gets itself as the first argument.
    auto visit = [&](auto&& self, const std::string& node) -> void {
        marks[node] = Mark::Open;
        path.push_back(node);
        auto edges = graph.find(node);
        if (edges != graph.end()) {
            for (const std::string& next : edges->second) {
                if (found) break;
                if (marks[next] == Mark::Open) {
                    std::string text;
                    // The text starts where the repeated node entered the path, which drops the
                    // way in. In the third case below the search starts at "a", but the cycle is
                    // named from "physics".
                    auto start = std::find(path.begin(), path.end(), next);
                    for (auto it = start; it != path.end(); ++it) text += *it + " -> ";
                    found = text + next;
                } else if (marks[next] == Mark::None) {
                    self(self, next);
                }
            }
        }
        path.pop_back();
        // With Done, two routes to one node are no cycle: in the last case below "d" is finished
        // through "b" before "c" reaches it.
        marks[node] = Mark::Done;
    };
    // The map is sorted by name, so the same graph gives the same cycle on every run.
    for (const auto& [node, edges] : graph) {
        if (found) break;
        if (marks[node] == Mark::None) visit(visit, node);
    }
    return found;
}

std::string describe(const Graph& graph) {
    std::string text;
    for (const auto& [node, edges] : graph) {
        text += node + ":";
        for (const std::string& to : edges) text += " " + to;
        text += "\n";
    }
    return text;
}

TEST(ModuleGraphTest, FindsAndNamesACycle) {
    struct Case {
        Graph graph;
        std::optional<std::string> cycle;
    };
    const std::vector<Case> cases = {
        {{{"core", {"math"}}, {"math", {}}, {"render", {"core", "math"}}}, std::nullopt},
        {{{"core", {"util"}}, {"util", {"core"}}}, "core -> util -> core"},
        {{{"physics", {"render"}}, {"render", {"ui"}}, {"ui", {"physics"}}, {"a", {"physics"}}},
         "physics -> render -> ui -> physics"},
        {{{"a", {"b", "c"}}, {"b", {"d"}}, {"c", {"d"}}, {"d", {}}}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(findCycle(c.graph), c.cycle) << describe(c.graph);
}

TEST(ModuleGraphTest, EngineModulesFormNoCycle) {
    const Graph graph = readGraph(fs::path(DESKBOUND_SOURCE_DIR) / "engine");
    // A wrong folder or an unmatched extension would leave too few nodes, and the checks below
    // would then pass without testing anything.
    ASSERT_GT(graph.size(), 1u);
    const std::optional<std::string> cycle = findCycle(graph);
    // The message is built only when the check fails, so *cycle is read only when it holds a
    // value.
    EXPECT_FALSE(cycle) << "module cycle: " << *cycle << "\n" << describe(graph);
    for (const auto& [node, edges] : graph) {
        if (node == kTop) continue;
        // This needs its own check, because an include of a top file closes a cycle only if that
        // file's side leads back to the module.
        EXPECT_EQ(edges.count(kTop), 0u) << node << " includes a file of engine/ itself";
    }
}

} // namespace
