#include "engine/ecs/ComponentSystemGroup.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/ecs/World.h"

namespace Velmora::Ecs {

namespace {

int BucketOf(const SystemSlot& system) {
    if (system.Order().OrderFirst) return 0;
    if (system.Order().OrderLast) return 2;
    return 1;
}

const char* BucketName(int bucket) {
    switch (bucket) {
        case 0: return "OrderFirst";
        case 2: return "OrderLast";
        default: return "neither OrderFirst nor OrderLast";
    }
}

}  // namespace

void ComponentSystemGroup::OnUpdate(SystemState&) { UpdateAllSystems(); }

void ComponentSystemGroup::UpdateAllSystems() {
    // By index: a system added during the update must not invalidate the walk.
    for (size_t i = 0; i < _sorted.size(); ++i) _sorted[i]->Update();
}

void ComponentSystemGroup::AddSystemToUpdateList(SystemSlot& system) {
    _joined.push_back(&system);
    _sorted.push_back(&system);
}

void ComponentSystemGroup::SortSystems(const World& world, std::string_view groupName) {
    const int count = int(_joined.size());
    std::unordered_map<std::type_index, int> indexOf;
    for (int i = 0; i < count; ++i) indexOf.emplace(_joined[size_t(i)]->Type(), i);

    // An edge from -> to means `from` updates before `to`.
    std::vector<std::vector<int>> predecessors(static_cast<size_t>(count));
    auto addEdge = [&](int from, int to, int declaredBy, const char* relation) {
        const SystemSlot& a = *_joined[size_t(declaredBy)];
        const SystemSlot& b = *_joined[size_t(declaredBy == from ? to : from)];
        const int fromBucket = BucketOf(*_joined[size_t(from)]);
        const int toBucket = BucketOf(*_joined[size_t(to)]);
        if (fromBucket > toBucket) {
            throw EcsError("System " + a.Name() + " is ordered " + relation + " " + b.Name() + " in group " +
                           std::string(groupName) + ", which contradicts their buckets: " + a.Name() + " is " +
                           BucketName(BucketOf(a)) + " and " + b.Name() + " is " + BucketName(BucketOf(b)));
        }
        predecessors[size_t(to)].push_back(from);
    };
    auto resolve = [&](int declaredBy, std::type_index other, const char* relation) -> int {
        if (auto it = indexOf.find(other); it != indexOf.end()) return it->second;
        if (const SystemSlot* elsewhere = world.FindSystem(other)) {
            const SystemSlot& self = *_joined[size_t(declaredBy)];
            const std::string otherGroup = elsewhere->Group() ? elsewhere->Group()->Name() : std::string("no group");
            throw EcsError("System " + self.Name() + " is ordered " + relation + " " + elsewhere->Name() +
                           ", which is in group " + otherGroup + ", not in " + std::string(groupName));
        }
        return -1;
    };
    for (int i = 0; i < count; ++i) {
        const SystemOrder& order = _joined[size_t(i)]->Order();
        for (std::type_index before : order.Before)
            if (int j = resolve(i, before, "before"); j >= 0) addEdge(i, j, i, "before");
        for (std::type_index after : order.After)
            if (int j = resolve(i, after, "after"); j >= 0) addEdge(j, i, i, "after");
    }

    // Depth first from each system in (bucket, join) order, placing a system's unplaced
    // predecessors (in join order) just before it. A system only moves as far as its declarations
    // demand, so systems that declare nothing keep their join order. Predecessors never sit in a
    // later bucket, so the buckets come out in order.
    std::vector<int> roots(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        roots[size_t(i)] = i;
        std::sort(predecessors[size_t(i)].begin(), predecessors[size_t(i)].end());
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [&](int a, int b) { return BucketOf(*_joined[size_t(a)]) < BucketOf(*_joined[size_t(b)]); });

    enum class Mark { Unvisited, Visiting, Placed };
    std::vector<Mark> marks(static_cast<size_t>(count), Mark::Unvisited);
    std::vector<SystemSlot*> sorted;
    sorted.reserve(size_t(count));
    std::vector<int> path;  // each entry is a predecessor of the one before it
    auto throwCycle = [&](int repeated) {
        // The path from `repeated` on, read backwards, runs in update order.
        std::vector<int> cycle(std::find(path.begin(), path.end(), repeated), path.end());
        std::reverse(cycle.begin(), cycle.end());
        std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
        std::string text;
        for (int i : cycle) text += _joined[size_t(i)]->Name() + " -> ";
        text += _joined[size_t(cycle.front())]->Name();
        throw EcsError("Systems in group " + std::string(groupName) + " form an ordering cycle: " + text);
    };
    auto visit = [&](auto& self, int node) -> void {
        if (marks[size_t(node)] == Mark::Placed) return;
        if (marks[size_t(node)] == Mark::Visiting) throwCycle(node);
        marks[size_t(node)] = Mark::Visiting;
        path.push_back(node);
        for (int predecessor : predecessors[size_t(node)]) self(self, predecessor);
        path.pop_back();
        marks[size_t(node)] = Mark::Placed;
        sorted.push_back(_joined[size_t(node)]);
    };
    for (int root : roots) visit(visit, root);
    _sorted = std::move(sorted);
}

}  // namespace Velmora::Ecs
