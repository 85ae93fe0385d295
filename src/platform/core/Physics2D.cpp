/*
 * Finds the boxes under a point by testing each collider the scenes return, then sorts the hits
 * from front to back.
 */
#include "platform/core/Physics2D.h"

#include <algorithm>

#include "platform/core/BoxCollider2D.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/pictures/SpriteRenderer.h"

namespace platform {

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    struct Hit {
        BoxCollider2D* collider;
        int order;
        size_t index;
    };
    std::vector<Hit> hits;
    std::vector<BoxCollider2D*> all = Engine::Current().scenes().FindObjectsOfType<BoxCollider2D>();
    for (size_t i = 0; i < all.size(); ++i) {
        BoxCollider2D* c = all[i];
        if (!c->enabled() || !c->OverlapPoint(point)) continue;
        // A collider without a picture ranks as order 0, so it lies above pictures with a negative
        // order.
        const SpriteRenderer* r = c->GetComponent<SpriteRenderer>();
        hits.push_back({c, r ? r->sortingOrder : 0, i});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.order != b.order) return a.order > b.order;
        // The later find wins a tie: hits with order and index (0,1), (5,2), (0,3) come out as
        // indices 2, 3, 1.
        return a.index > b.index;
    });
    std::vector<BoxCollider2D*> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.collider);
    return out;
}

}  // namespace platform
