/*
 * Walks each root canvas's tree depth first, placing rectangles and layout on the way and handing
 * every usable graphic to a callback. Updating, drawing and raycasting all run that same walk and
 * differ only in the callback, so a raycast or a draw also brings the tree up to date. Layer,
 * alpha, raycast blocking and clip travel down the tree by value, while one order counter runs on
 * across all roots. Component lookups are cached on each RectTransform and renewed when the
 * object's component version changes.
 */
#include "platform/ui/UISystem.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRaycastFilter.h"

#include <algorithm>

namespace lw {
namespace {

class UIRaycaster final : public IRaycaster {
public:
    int priority() const override { return 100; }
    void Raycast(Vector2 screen, std::vector<RaycastHit>& out) override { UISystem::Raycast(screen, out); }
    bool ScreenPointOf(GameObject* object, Vector2& out) override { return UISystem::ScreenPointOf(object, out); }
};

class UIDrawSource final : public IDrawSource {
public:
    void Draw() override { UISystem::DrawAll(); }
};

// One graphic hit by a raycast: layer is the sorting order in force for it, order its place in the
// walk over all roots.
struct Hit {
    GameObject* object;
    int layer;
    int order;
};

// The canvas pointers are not owned, so a canvas must be taken out with RemoveCanvas before it
// dies. The raycaster and draw source are registered by address and therefore live in this static
// state. SortRoots refills roots, so a callback run while they are being walked must not start a
// pass that sorts them again.
struct UISystemState {
    std::vector<Canvas*> canvases;
    std::vector<Canvas*> roots;
    std::vector<Hit> hits;
    UIRaycaster raycaster;
    UIDrawSource drawSource;
    bool registered = false;
};

UISystemState& TheUISystemState() {
    static UISystemState s;
    return s;
}

// What an object inherits from those above it. Visit takes it by value, so a change made for one
// subtree never reaches its siblings.
struct WalkState {
    Canvas* root;
    int layer;
    float alpha;
    bool blocks;
    Rect clip; // negative width: none
};

// Negative width marks no clip because zero width is a real result: a clip that lets nothing
// through.
constexpr Rect kNoClip{0, 0, -1, -1};

Rect Intersect(const Rect& a, const Rect& b) {
    if (a.width < 0)
        return b;
    if (b.width < 0)
        return a;
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // {0,0,100,50} and {80,20,100,100} give {80,20,20,30}. Rectangles that don't meet are held at
    // size zero; a negative width would read as no clip and show everything.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The screen bounds of a rectangle already brought up to date in this pass.
Rect CachedScreenRect(RectTransform& rt, const Canvas& canvas) {
    // Takes the smallest upright box around the four corners on screen, so a rotated rectangle
    // clips to its bounds and not to its exact outline. It reads cachedRect without refreshing it,
    // so the rectangle must be placed first.
    const Rect& r = rt.cachedRect();
    const Transform& t = rt.transform();
    Vector3 corners[4] = {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
                          t.TransformPoint({r.x + r.width, r.y + r.height, 0}),
                          t.TransformPoint({r.x + r.width, r.y, 0})};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : corners) {
        Vector2 s = canvas.WorldToScreen(c);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SortRoots() {
    UISystemState& s = TheUISystemState();
    s.roots.clear();
    for (Canvas* c : s.canvases)
        if (c->isActiveAndEnabled() && c->isRootCanvas())
            s.roots.push_back(c);
    std::sort(s.roots.begin(), s.roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder < b->sortingOrder;
        // Equal sorting orders fall back to the enable serial, which puts the canvas with the
        // higher serial later in the walk and so on top.
        return a->enableSerial() < b->enableSerial();
    });
}

// The object's parts, found again only when its components changed.
const UINodeParts& PartsOf(GameObject* o, RectTransform& rt) {
    UINodeParts& p = rt.uiParts();
    // While the version matches, the cached pointers are used without any lookup. The reference
    // returned is to storage inside the RectTransform and is refilled in place by a later call.
    if (p.version == o->componentsVersion())
        return p;
    p.canvas = o->GetComponent<Canvas>();
    p.fitter = o->GetComponent<ContentSizeFitter>();
    p.group = o->GetComponent<CanvasGroup>();
    p.layout = o->GetComponent<LayoutGroup>();
    p.mask = o->GetComponent<Mask>();
    p.rectMask = o->GetComponent<RectMask2D>();
    p.graphics.clear();
    o->GetComponents(p.graphics);
    // Switched-off filters are listed too; UISystemFiltersAccept asks isActiveAndEnabled at the
    // time of use.
    p.filters.clear();
    for (const auto& c : o->components())
        if (!c->IsDestroyed() && c->componentClass()->Cast<IUIRaycastFilter>(c.get()))
            p.filters.push_back(c.get());
    p.version = o->componentsVersion();
    return p;
}

using UIChild = UINodeParts::Child;

// What the pass asks of an object it reaches: its rectangle, and for an
// object without one (rare in a canvas tree) its canvas and group.
UIChild LookUpChild(GameObject* o) {
    UIChild c{o, o->slotIndex(), o->slotGeneration(), o->componentsVersion(), o->GetComponent<RectTransform>()};
    if (!c.rect) {
        c.canvas = o->GetComponent<Canvas>();
        c.group = o->GetComponent<CanvasGroup>();
    }
    return c;
}

// The child at sibling `index` of the object whose parts are `parts`, as
// kept there, looked up again only when another object sits there or its
// components changed.
UIChild ChildOf(UINodeParts& parts, size_t index, GameObject* child) {
    if (parts.children.size() <= index)
        parts.children.resize(index + 1);
    UIChild& kept = parts.children[index];
    // The address alone is not enough: a new object may be allocated where a destroyed one was.
    // Slot and generation tell the two apart, and the version catches added or removed components.
    if (kept.object != child || kept.slot != child->slotIndex() || kept.generation != child->slotGeneration() ||
        kept.version != child->componentsVersion())
        kept = LookUpChild(child);
    return kept;
}

// Brings one object's rectangle, layout and group state up to date, hands
// each of its graphics to `onGraphic` in drawing order, then does the same
// for its children. `self` is what was found on the object.
template <class F>
void Visit(GameObject* o, const UIChild& self, const Rect& parentRect, WalkState st, int& order, F& onGraphic) {
    if (!o->activeInHierarchy() || o->IsDestroyed())
        return;
    RectTransform* rt = self.rect;
    // An object without a RectTransform has no cache to use. Its canvas and group still count for
    // its subtree, but it has no graphics, layout or mask handled here, and its children get an
    // empty parent rectangle.
    UINodeParts bare;
    if (!rt) {
        bare.canvas = self.canvas;
        bare.group = self.group;
    }
    const UINodeParts& parts = rt ? PartsOf(o, *rt) : bare;
    Canvas* canvas = parts.canvas;
    if (canvas && !canvas->isActiveAndEnabled())
        canvas = nullptr;
    if (rt) {
        // The root canvas sets its own rectangle; everything below is placed within its parent's.
        // This is why the parent must be finished before its children are visited.
        if (canvas == st.root) {
            canvas->DriveRoot(*rt);
        } else {
            // The fitter goes first so that ApplyParentRect places the rectangle with whatever the
            // fitter has set.
            if (auto* fit = parts.fitter; fit && fit->isActiveAndEnabled())
                fit->Apply(*rt, parentRect);
            rt->ApplyParentRect(parentRect);
        }
    }
    // A nested canvas with its own sorting moves its whole subtree to another layer; alpha,
    // blocking and clip are still inherited.
    if (canvas && canvas != st.root && canvas->overrideSorting)
        st.layer = canvas->sortingOrder;
    // Alphas multiply: a group at 0.5 inside another at 0.5 draws at 0.25. Blocking, once off,
    // stays off further down. A group with ignoreParentGroups starts both afresh from its own
    // values.
    if (auto* group = parts.group; group && group->isActiveAndEnabled()) {
        if (group->ignoreParentGroups) {
            st.alpha = group->alpha;
            st.blocks = group->blocksRaycasts;
        } else {
            st.alpha *= group->alpha;
            st.blocks = st.blocks && group->blocksRaycasts;
        }
    }
    if (rt) {
        // A graphic's callback may add or remove components: index, and stop at a change.
        const uint32_t version = o->componentsVersion();
        for (size_t i = 0; i < parts.graphics.size() && o->componentsVersion() == version; ++i)
            if (Graphic* g = parts.graphics[i]; g->isActiveAndEnabled() && !g->IsDestroyed())
                onGraphic(*g, st, order++);
        // The callbacks above may have changed the components, so the parts are asked for again
        // before the layout and mask pointers are used.
        const UINodeParts& now = PartsOf(o, *rt);
        if (auto* layout = now.layout; layout && layout->isActiveAndEnabled())
            layout->Apply(*rt);
        // The clip narrows only after the object's own graphics were handed out, so a mask cuts
        // its descendants but not itself. Nested masks leave their common area.
        if ((now.mask && now.mask->isActiveAndEnabled()) || (now.rectMask && now.rectMask->isActiveAndEnabled()))
            st.clip = Intersect(st.clip, CachedScreenRect(*rt, *st.root));
    }
    static const Rect kZero{};
    const Rect& mine = rt ? rt->cachedRect() : kZero;
    const auto& children = o->children();
    // Goes by index and reads the size each turn, because callbacks deeper in the tree may add or
    // remove children.
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject* child = children[i];
        if (!child->activeInHierarchy() || child->IsDestroyed())
            continue;
        Visit(child, rt ? ChildOf(rt->uiParts(), i, child) : LookUpChild(child), mine, st, order, onGraphic);
    }
}

// The caller keeps order and passes it to one root after another, so numbers don't repeat within a
// pass. The parent rectangle is empty because the root canvas drives its own.
template <class F> void WalkRoot(Canvas* root, int& order, F& onGraphic) {
    ++UISystem::work().treeWalks;
    WalkState st{root, root->sortingOrder, 1, true, kNoClip};
    Visit(root->gameObject(), LookUpChild(root->gameObject()), Rect{}, st, order, onGraphic);
}

// Climbs from the object up to and including its enabled root canvas, and the first refusal ends
// it. Objects without a RectTransform have no cached filter list, so their components are searched
// directly.
bool UISystemFiltersAccept(GameObject* o, Vector2 screen) {
    for (; o; o = o->parent()) {
        RectTransform* rt = o->GetComponent<RectTransform>();
        if (!rt) {
            for (const auto& c : o->components())
                if (auto* f = dynamic_cast<IUIRaycastFilter*>(c.get()); f && c->isActiveAndEnabled())
                    if (!f->IsRaycastLocationValid(screen))
                        return false;
            if (auto* canvas = o->GetComponent<Canvas>();
                canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
                break;
            continue;
        }
        const UINodeParts& parts = PartsOf(o, *rt);
        for (Component* c : parts.filters)
            if (c->isActiveAndEnabled())
                if (!c->componentClass()->Cast<IUIRaycastFilter>(c)->IsRaycastLocationValid(screen))
                    return false;
        if (Canvas* canvas = parts.canvas; canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
            break;
    }
    return true;
}

} // namespace

UIWork& UISystem::work() {
    static UIWork w;
    return w;
}

void UISystem::AddCanvas(Canvas* canvas) {
    UISystemState& s = TheUISystemState();
    // Adding a canvas twice keeps one entry, so one RemoveCanvas is enough to take it out.
    if (std::find(s.canvases.begin(), s.canvases.end(), canvas) == s.canvases.end())
        s.canvases.push_back(canvas);
    if (!s.registered) {
        s.registered = true;
        EventSystem::AddRaycaster(&s.raycaster);
        Graphics::AddSource(&s.drawSource);
    }
}

void UISystem::RemoveCanvas(Canvas* canvas) {
    UISystemState& s = TheUISystemState();
    std::erase(s.canvases, canvas);
    if (s.canvases.empty() && s.registered) {
        s.registered = false;
        EventSystem::RemoveRaycaster(&s.raycaster);
        Graphics::RemoveSource(&s.drawSource);
    }
}

void UISystem::UpdateAll() {
    SortRoots();
    int order = 0;
    auto none = [](Graphic&, const WalkState&, int) {};
    for (Canvas* root : TheUISystemState().roots)
        WalkRoot(root, order, none);
}

void UISystem::UpdateTree(Canvas* root) {
    // The canvas must be a root: WalkRoot treats whatever it gets as the root, so a nested canvas
    // would be driven as one instead of being placed in its parent. Null or disabled is ignored.
    if (!root || !root->isActiveAndEnabled())
        return;
    int order = 0;
    auto none = [](Graphic&, const WalkState&, int) {};
    WalkRoot(root, order, none);
}

void UISystem::Raycast(Vector2 screen, std::vector<RaycastHit>& out) {
    UISystemState& s = TheUISystemState();
    ++work().raycasts;
    SortRoots();
    s.hits.clear();
    int order = 0;
    for (Canvas* root : s.roots) {
        Vector3 world = root->ScreenToWorld(screen);
        auto test = [&](Graphic& g, const WalkState& st, int ord) {
            if (!g.raycastTarget || !st.blocks)
                return;
            if (st.clip.width >= 0 && !st.clip.Contains(screen))
                return;
            Vector2 local = g.transform().InverseTransformPoint(world).XY();
            if (!g.HitLocal(local))
                return;
            // The filters come last because they climb the hierarchy, which is worth doing only
            // for a graphic that the point really hits.
            if (!UISystemFiltersAccept(g.gameObject(), screen))
                return;
            s.hits.push_back({g.gameObject(), st.layer, ord});
        };
        WalkRoot(root, order, test);
    }
    // Higher layer first, then later in the walk. Hits with layer and order 0/7, 5/2 and 0/9 come
    // out as 5/2, 0/9, 0/7.
    std::stable_sort(s.hits.begin(), s.hits.end(), [](const Hit& a, const Hit& b) {
        if (a.layer != b.layer)
            return a.layer > b.layer;
        return a.order > b.order;
    });
    // An object appears once for each of its graphics that was hit. Without a root canvas the
    // screen point itself serves as the world point.
    for (const Hit& h : s.hits) {
        auto* rt = h.object->GetComponent<RectTransform>();
        Canvas* root = rt ? rt->rootCanvas() : nullptr;
        out.push_back({h.object, root ? root->ScreenToWorld(screen) : Vector3(screen)});
    }
}

bool UISystem::ScreenPointOf(GameObject* object, Vector2& out) {
    if (!object || !object->activeInHierarchy() || object->IsDestroyed())
        return false;
    auto* rt = object->GetComponent<RectTransform>();
    if (!rt)
        return false;
    Canvas* root = rt->rootCanvas();
    if (!root)
        return false;
    // cachedRect and the Transform are current only after a pass, so all trees are updated before
    // the centre is computed.
    UpdateAll();
    const Rect& r = rt->cachedRect();
    Vector3 w = rt->transform().TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
    out = root->WorldToScreen(w);
    // The edges count as on screen. For a centre outside, out has already been written although
    // the result is false.
    return out.x >= 0 && out.y >= 0 && out.x <= float(Screen::width()) && out.y <= float(Screen::height());
}

void UISystem::DrawAll() {
    SortRoots();
    int order = 0;
    for (Canvas* root : TheUISystemState().roots) {
        auto draw = [root](Graphic& g, const WalkState& st, int ord) {
            // Hides only the drawing of the mask object's graphics; Visit still clips the children
            // to its rectangle.
            if (auto* mask = g.gameObject()->GetComponent<Mask>();
                mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic)
                return;
            // The walk goes in tree order, not layer order, so the context carries both the layer
            // and the order number.
            UIDrawContext ctx{root, st.layer, ord, st.alpha, st.clip};
            g.OnDraw(ctx);
        };
        WalkRoot(root, order, draw);
    }
}

} // namespace lw
