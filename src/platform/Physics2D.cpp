#include "platform/Physics2D.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

struct PairKey {
    uint32_t a, b; // serials, a < b
    Handle<Collider2D> ha, hb;
    bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
    bool operator==(const PairKey& o) const { return a == o.a && b == o.b; }
};

constexpr int kMaxCells = 64;
constexpr size_t kPhysicsReservedColliders = 1024;
constexpr size_t kPhysicsReservedNodes = 4096;

struct World {
    std::vector<Collider2D*> colliders; // in enable order; null entries are compacted later
    size_t holes = 0;
    uint32_t nextSerial = 1;
    // A query's mark on each collider it has seen, by place in `colliders`,
    // so that one spanning several cells is taken once without reading it.
    uint32_t stamp = 0;
    std::vector<uint32_t> seen;
    uint32_t layerMatrix[32];
    // Grid
    bool gridValid = false;
    uint64_t gridFrame = ~0ull;
    float cell = 2.0f;
    float originX = 0, originY = 0;
    int cols = 0, rows = 0;
    // One linked list per cell, kept between builds: while the grid's place
    // and cell size stay the same, a build moves only the colliders whose
    // cells changed (the order within a cell does not matter: candidates are
    // sorted by their place in `colliders`, which is their enable order). The
    // lists' nodes share one pool with a free list, so a steady battle reuses
    // the same memory however its colliders spread. A node carries that place
    // too, so that a query sorts and de-duplicates without reading colliders.
    static constexpr uint32_t kNil = 0xFFFFFFFFu;
    struct Node {
        Collider2D* collider;
        uint32_t index; // the collider's place in `colliders`
        uint32_t next;
    };
    std::vector<Node> nodes;
    uint32_t freeNode = kNil;
    std::vector<uint32_t> cellHead; // by cell, kNil: empty
    std::vector<Collider2D*> big;   // colliders spanning too many cells
    std::vector<Rect> bounds;       // each collider's, taken once per build
    std::vector<uint32_t> candidateIndices;
    std::vector<uint32_t> remap; // old place to new, while compacting
    std::vector<Collider2D*> candidates;
    std::vector<Vector2> polyA, polyB;
    std::vector<PairKey> pairs, prevPairs;
    World() {
        std::fill(std::begin(layerMatrix), std::end(layerMatrix), 0xFFFFFFFFu);
        cellHead.assign(size_t(kMaxCells) * kMaxCells, kNil);
    }
};

World g_physicsWorld;

World& W() {
    return g_physicsWorld;
}

// Closes the gaps left by colliders that went, once they are a quarter of
// the list (until then a gap is passed over); the grid's nodes follow their
// colliders to their new places.
void Compact() {
    World& w = W();
    if (w.holes == 0 || w.holes * 4 < w.colliders.size())
        return;
    w.remap.assign(w.colliders.size(), World::kNil);
    uint32_t kept = 0;
    for (size_t i = 0; i < w.colliders.size(); ++i)
        if (Collider2D* c = w.colliders[i]) {
            w.remap[i] = kept;
            c->m_worldIndex = kept;
            w.colliders[kept++] = c;
        }
    w.colliders.resize(kept);
    w.seen.assign(kept, 0);
    for (World::Node& n : w.nodes)
        n.index = n.index < w.remap.size() ? w.remap[n.index] : World::kNil;
    w.holes = 0;
    w.gridValid = false;
}

bool Usable(const Collider2D* c) {
    return c && c->isActiveAndEnabled();
}

constexpr int kBigSpan = 16;

void UnlinkFromCell(uint32_t cell, const Collider2D* c) {
    World& w = W();
    for (uint32_t* link = &w.cellHead[cell]; *link != World::kNil; link = &w.nodes[*link].next) {
        uint32_t node = *link;
        if (w.nodes[node].collider == c) {
            *link = w.nodes[node].next;
            w.nodes[node].next = w.freeNode;
            w.freeNode = node;
            return;
        }
    }
}

void LinkIntoCell(uint32_t cell, Collider2D* c) {
    World& w = W();
    uint32_t node = w.freeNode;
    if (node != World::kNil) {
        w.freeNode = w.nodes[node].next;
    } else {
        node = uint32_t(w.nodes.size());
        w.nodes.push_back({});
    }
    w.nodes[node] = {c, c->m_worldIndex, w.cellHead[cell]};
    w.cellHead[cell] = node;
}

uint32_t CellIndex(int x, int y) {
    return uint32_t(y) * uint32_t(W().cols) + uint32_t(x);
}

void RemoveFromCells(Collider2D* c) {
    World& w = W();
    if (c->m_cellX0 == Collider2D::kBigSpan) {
        auto it = std::find(w.big.begin(), w.big.end(), c);
        if (it != w.big.end()) {
            *it = w.big.back();
            w.big.pop_back();
        }
    } else if (c->m_cellX0 >= 0 && !w.cellHead.empty()) {
        for (int y = c->m_cellY0; y <= c->m_cellY1; ++y)
            for (int x = c->m_cellX0; x <= c->m_cellX1; ++x)
                UnlinkFromCell(CellIndex(x, y), c);
    }
    c->m_cellX0 = Collider2D::kNotInGrid;
}

// Puts a collider in the cells its bounds meet, unless it is there already.
void PlaceInCells(Collider2D* c, const Rect& r) {
    World& w = W();
    int x0 = std::clamp(int((r.x - w.originX) / w.cell), 0, w.cols - 1);
    int y0 = std::clamp(int((r.y - w.originY) / w.cell), 0, w.rows - 1);
    int x1 = std::clamp(int((r.x + r.width - w.originX) / w.cell), 0, w.cols - 1);
    int y1 = std::clamp(int((r.y + r.height - w.originY) / w.cell), 0, w.rows - 1);
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > kBigSpan * kBigSpan)
        x0 = Collider2D::kBigSpan;
    if (c->m_cellX0 == x0 &&
        (x0 == Collider2D::kBigSpan || (c->m_cellY0 == y0 && c->m_cellX1 == x1 && c->m_cellY1 == y1)))
        return;
    RemoveFromCells(c);
    c->m_cellX0 = x0;
    if (x0 == Collider2D::kBigSpan) {
        w.big.push_back(c);
        return;
    }
    c->m_cellY0 = y0;
    c->m_cellX1 = x1;
    c->m_cellY1 = y1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            LinkIntoCell(CellIndex(x, y), c);
}

// Empties the grid; every collider in it is in the list of colliders.
void ClearCells() {
    World& w = W();
    for (Collider2D* c : w.colliders)
        if (c)
            c->m_cellX0 = Collider2D::kNotInGrid;
    std::fill(w.cellHead.begin(), w.cellHead.end(), World::kNil);
    w.nodes.clear();
    w.freeNode = World::kNil;
    w.big.clear();
}

// The grid's place and cell size suit the colliders while their box lies
// inside it and the cell it would choose is not much finer: a battle's walkers moving about keep the grid where it is,
// and only those that change cells are moved in it.
bool GridSuits(float minX, float minY, float maxX, float maxY, float cell) {
    const World& w = W();
    if (w.cols == 0)
        return false;
    const float gridX1 = w.originX + float(w.cols) * w.cell, gridY1 = w.originY + float(w.rows) * w.cell;
    if (minX < w.originX || minY < w.originY || maxX > gridX1 || maxY > gridY1)
        return false;
    return cell >= 0.75f * w.cell;
}

void RebuildGrid() {
    World& w = W();
    Engine* e = Engine::Current();
    uint64_t frame = e ? e->frameCount : 0;
    bool inFrame = e && e->InFrame();
    if (w.gridValid && inFrame && w.gridFrame == frame)
        return;
    Compact();
    w.gridFrame = frame;
    w.gridValid = true;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    w.bounds.resize(w.colliders.size());
    for (size_t i = 0; i < w.colliders.size(); ++i) {
        if (!w.colliders[i])
            continue;
        const Rect r = w.bounds[i] = w.colliders[i]->CachedWorldBounds();
        minX = std::min(minX, r.x);
        minY = std::min(minY, r.y);
        maxX = std::max(maxX, r.x + r.width);
        maxY = std::max(maxY, r.y + r.height);
    }
    if (w.colliders.size() == w.holes) {
        ClearCells();
        w.cols = w.rows = 0;
        return;
    }
    // As fine a grid as its largest size allows, with a margin of two cells
    // round the colliders' box, so that they may wander before it must move.
    const float span = std::max(maxX - minX, maxY - minY);
    const float cell = std::max(0.5f, span / float(kMaxCells - 4));
    if (!GridSuits(minX, minY, maxX, maxY, cell)) {
        ClearCells();
        const float margin = 2.f * cell;
        w.cell = cell;
        w.originX = minX - margin;
        w.originY = minY - margin;
        w.cols = std::min(kMaxCells, int((maxX - minX + 2.f * margin) / cell) + 1);
        w.rows = std::min(kMaxCells, int((maxY - minY + 2.f * margin) / cell) + 1);
    }
    for (size_t i = 0; i < w.colliders.size(); ++i)
        if (w.colliders[i])
            PlaceInCells(w.colliders[i], w.bounds[i]);
}

// Fills w.candidates with the colliders whose cells meet `r`, each once, in enable order.
void Candidates(const Rect& r, uint32_t mask) {
    World& w = W();
    RebuildGrid();
    w.candidates.clear();
    w.candidateIndices.clear();
    if (w.cols == 0)
        return;
    if (++w.stamp == 0) {
        std::fill(w.seen.begin(), w.seen.end(), 0);
        w.stamp = 1;
    }
    auto take = [&w, mask](uint32_t index) {
        if (index >= w.seen.size() || w.seen[index] == w.stamp)
            return;
        w.seen[index] = w.stamp;
        const Collider2D* c = w.colliders[index];
        if (Usable(c) && (c->gameObject()->layerMask() & mask))
            w.candidateIndices.push_back(index);
    };
    float gx0 = (r.x - w.originX) / w.cell, gy0 = (r.y - w.originY) / w.cell;
    float gx1 = (r.x + r.width - w.originX) / w.cell, gy1 = (r.y + r.height - w.originY) / w.cell;
    // A collider that moved since the rebuild may sit outside the grid; clamping keeps the edge cells covering it.
    int x0 = std::clamp(int(std::floor(gx0)), 0, w.cols - 1), x1 = std::clamp(int(std::floor(gx1)), 0, w.cols - 1);
    int y0 = std::clamp(int(std::floor(gy0)), 0, w.rows - 1), y1 = std::clamp(int(std::floor(gy1)), 0, w.rows - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            for (uint32_t n = w.cellHead[CellIndex(x, y)]; n != World::kNil; n = w.nodes[n].next)
                take(w.nodes[n].index);
    for (Collider2D* c : w.big)
        take(c->m_worldIndex);
    std::sort(w.candidateIndices.begin(), w.candidateIndices.end());
    for (uint32_t index : w.candidateIndices)
        w.candidates.push_back(w.colliders[index]);
}

// A query's results are a subset of the colliders: the caller's list is
// given room for all of them once, not a little more at each new peak of a
// crowd.
template <class T> void PhysicsRoomForAll(std::vector<T>& out) {
    out.clear();
    if (out.capacity() < W().colliders.capacity())
        out.reserve(W().colliders.capacity());
}

} // namespace

void Physics2D::Register(Collider2D* c) {
    World& w = W();
    c->m_serial = w.nextSerial++;
    c->m_worldIndex = uint32_t(w.colliders.size());
    w.colliders.push_back(c);
    w.seen.push_back(0);
    // A build takes each collider's bounds and a query sees each collider
    // once at most, so room for all of them keeps those lists from growing
    // inside a frame.
    if (w.candidates.capacity() < w.colliders.capacity()) {
        w.bounds.reserve(w.colliders.capacity());
        w.candidates.reserve(w.colliders.capacity());
        w.candidateIndices.reserve(w.colliders.capacity());
        w.seen.reserve(w.colliders.capacity());
        w.remap.reserve(w.colliders.capacity());
    }
    w.gridValid = false;
}

void Physics2D::Unregister(Collider2D* c) {
    World& w = W();
    if (c->m_worldIndex < w.colliders.size() && w.colliders[c->m_worldIndex] == c) {
        w.colliders[c->m_worldIndex] = nullptr;
        ++w.holes;
    }
    // At once: the grid must not keep a collider that may be freed before the next build.
    RemoveFromCells(c);
    w.gridValid = false;
}

size_t Physics2D::ColliderCount() {
    return W().colliders.size() - W().holes;
}

void Physics2D::Reset() {
    World& w = W();
    // Colliders leave the cells as they are switched off; any left are not touched.
    // The cells and their nodes are made once, for the largest grid.
    w.cellHead.assign(size_t(kMaxCells) * kMaxCells, World::kNil);
    w.nodes.reserve(kPhysicsReservedNodes);
    w.nodes.clear();
    w.freeNode = World::kNil;
    w.big.clear();
    w.colliders.clear();
    w.seen.clear();
    // Room for a battle's colliders (and a query's candidates among them).
    w.colliders.reserve(kPhysicsReservedColliders);
    w.bounds.reserve(kPhysicsReservedColliders);
    w.candidates.reserve(kPhysicsReservedColliders);
    w.candidateIndices.reserve(kPhysicsReservedColliders);
    w.seen.reserve(kPhysicsReservedColliders);
    w.remap.reserve(kPhysicsReservedColliders);
    w.holes = 0;
    w.pairs.clear();
    w.prevPairs.clear();
    w.gridValid = false;
    w.cols = w.rows = 0; // a new engine's colliders choose their own grid
    std::fill(std::begin(w.layerMatrix), std::end(w.layerMatrix), 0xFFFFFFFFu);
}

void Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t mask, std::vector<Collider2D*>& out) {
    PhysicsRoomForAll(out);
    Candidates({center.x - radius, center.y - radius, radius * 2, radius * 2}, mask);
    CircleCollider2D probe;
    for (Collider2D* c : W().candidates) {
        bool hit;
        if (c->shape() == ColliderShape::Circle) {
            auto* cc = static_cast<CircleCollider2D*>(c);
            float rr = cc->WorldRadius() + radius;
            hit = (cc->WorldCenter() - center).SqrMagnitude() <= rr * rr;
        } else {
            std::vector<Vector2>& poly = W().polyA;
            c->WorldPolygon(poly);
            hit = false;
            // Inside, or an edge within the radius.
            int n = int(poly.size());
            bool inside = false;
            for (int i = 0, j = n - 1; i < n; j = i++) {
                Vector2 a = poly[size_t(i)], b = poly[size_t(j)];
                if (((a.y > center.y) != (b.y > center.y)) &&
                    (center.x < (b.x - a.x) * (center.y - a.y) / (b.y - a.y) + a.x))
                    inside = !inside;
                Vector2 ab = b - a;
                float t = ab.SqrMagnitude() > 0 ? Mathf::Clamp01(Vector2::Dot(center - a, ab) / ab.SqrMagnitude()) : 0;
                if ((a + ab * t - center).SqrMagnitude() <= radius * radius)
                    hit = true;
            }
            hit = hit || inside;
        }
        if (hit)
            out.push_back(c);
    }
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, uint32_t mask) {
    static std::vector<Collider2D*> tmp;
    OverlapCircleAll(center, radius, mask, tmp);
    return tmp.empty() ? nullptr : tmp.front();
}

void Physics2D::OverlapPointAll(Vector2 p, uint32_t mask, std::vector<Collider2D*>& out) {
    PhysicsRoomForAll(out);
    Candidates({p.x, p.y, 0, 0}, mask);
    for (Collider2D* c : W().candidates)
        if (c->OverlapPoint(p))
            out.push_back(c);
}

Collider2D* Physics2D::OverlapPoint(Vector2 p, uint32_t mask) {
    static std::vector<Collider2D*> tmp;
    OverlapPointAll(p, mask, tmp);
    return tmp.empty() ? nullptr : tmp.front();
}

void Physics2D::OverlapCollider(const Collider2D& collider, uint32_t mask, std::vector<Collider2D*>& out) {
    PhysicsRoomForAll(out);
    Candidates(collider.CachedWorldBounds(), mask);
    for (Collider2D* c : W().candidates)
        if (c != &collider && c->Overlaps(collider))
            out.push_back(c);
}

Physics2D::LineHit Physics2D::Linecast(Vector2 a, Vector2 b, uint32_t mask) {
    static std::vector<LineHit> tmp;
    LinecastAll(a, b, mask, tmp);
    return tmp.empty() ? LineHit{} : tmp.front();
}

void Physics2D::LinecastAll(Vector2 a, Vector2 b, uint32_t mask, std::vector<LineHit>& out) {
    PhysicsRoomForAll(out);
    Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    Candidates(r, mask);
    for (Collider2D* c : W().candidates) {
        float t = c->SegmentHit(a, b);
        if (t >= 0)
            out.push_back({c, Vector2::Lerp(a, b, t), t});
    }
    // An insertion sort, stable and in place: std::stable_sort takes a
    // buffer from the heap, and a cast in a steady frame allocates nothing.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j].fraction < out[j - 1].fraction; --j)
            std::swap(out[j], out[j - 1]);
}

void Physics2D::SetLayerCollision(int a, int b, bool collide) {
    if (!LW_CHECK(a >= 0 && a < 32 && b >= 0 && b < 32))
        return;
    World& w = W();
    if (collide) {
        w.layerMatrix[a] |= 1u << b;
        w.layerMatrix[b] |= 1u << a;
    } else {
        w.layerMatrix[a] &= ~(1u << b);
        w.layerMatrix[b] &= ~(1u << a);
    }
}

bool Physics2D::LayersCollide(int a, int b) {
    return (W().layerMatrix[a & 31] >> (b & 31)) & 1u;
}

uint32_t Physics2D::Mask(std::initializer_list<int> layers) {
    uint32_t m = 0;
    for (int l : layers)
        if (l >= 0 && l < 32)
            m |= 1u << l;
    return m;
}

namespace {
template <class F> void ForEachComponent(GameObject* o, F&& f) {
    const auto& comps = o->components();
    for (size_t i = 0; i < comps.size(); ++i)
        if (comps[i]->isActiveAndEnabled())
            f(comps[i].get());
}
} // namespace

void Physics2D::StepTriggers() {
    World& w = W();
    Compact();
    w.gridValid = false;
    RebuildGrid();
    std::swap(w.pairs, w.prevPairs);
    w.pairs.clear();
    for (Collider2D* c : w.colliders) {
        if (!Usable(c) || !c->isTrigger)
            continue;
        Candidates(c->CachedWorldBounds(), kAllLayers);
        for (Collider2D* o : w.candidates) {
            if (o == c || o->gameObject() == c->gameObject())
                continue;
            if (!LayersCollide(c->gameObject()->layer(), o->gameObject()->layer()))
                continue;
            if (o->isTrigger && o->serial() < c->serial())
                continue; // counted from the other side
            if (!c->Overlaps(*o))
                continue;
            PairKey k = c->serial() < o->serial() ? PairKey{c->serial(), o->serial(), c, o}
                                                  : PairKey{o->serial(), c->serial(), o, c};
            w.pairs.push_back(k);
        }
    }
    std::sort(w.pairs.begin(), w.pairs.end());
    w.pairs.erase(std::unique(w.pairs.begin(), w.pairs.end()), w.pairs.end());
    // Callbacks may enable, disable or destroy colliders: every pointer is
    // re-read through its handle before each call.
    auto notify = [](const PairKey& k, int kind) {
        for (int side = 0; side < 2; ++side) {
            Collider2D* self = (side == 0 ? k.ha : k.hb).Get();
            Collider2D* other = (side == 0 ? k.hb : k.ha).Get();
            if (!self || !other)
                continue;
            ForEachComponent(self->gameObject(), [&](Component* comp) {
                if (kind == 0)
                    comp->OnTriggerEnter2D(other);
                else if (kind == 1)
                    comp->OnTriggerStay2D(other);
                else
                    comp->OnTriggerExit2D(other);
            });
        }
    };
    size_t i = 0, j = 0;
    while (i < w.pairs.size() || j < w.prevPairs.size()) {
        if (j >= w.prevPairs.size() || (i < w.pairs.size() && w.pairs[i] < w.prevPairs[j])) {
            notify(w.pairs[i++], 0);
        } else if (i >= w.pairs.size() || w.prevPairs[j] < w.pairs[i]) {
            notify(w.prevPairs[j++], 2);
        } else {
            notify(w.pairs[i], 1);
            ++i;
            ++j;
        }
    }
}

} // namespace lw
