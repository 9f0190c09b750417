#include "edittools/placement/BlockPlacement.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kGap = 4;
constexpr int kSearchStep = 8;

bool Fits(POINT at, SIZE block, const std::vector<RECT>& keepClear, const RECT& screen)
{
    const RECT place{at.x, at.y, at.x + block.cx, at.y + block.cy};
    if (place.left < screen.left || place.top < screen.top || place.right > screen.right ||
        place.bottom > screen.bottom)
        return false;
    RECT overlap{};
    return std::none_of(keepClear.begin(), keepClear.end(),
                        [&](const RECT& area) { return IntersectRect(&overlap, &place, &area) != FALSE; });
}

POINT OntoScreen(POINT at, SIZE block, const RECT& screen)
{
    return {std::clamp<LONG>(at.x, screen.left, std::max(screen.left, screen.right - block.cx)),
            std::clamp<LONG>(at.y, screen.top, std::max(screen.top, screen.bottom - block.cy))};
}

} // namespace

std::optional<POINT> PlaceBlockBeside(SIZE block, const RECT& window, const std::vector<RECT>& keepClear,
                                      const RECT& screen)
{
    if (block.cx > screen.right - screen.left || block.cy > screen.bottom - screen.top)
        return std::nullopt;
    const POINT sides[] = {
        {window.right + kGap, window.top},
        {window.left, window.bottom + kGap},
        {window.left - kGap - block.cx, window.top},
        {window.left, window.top - kGap - block.cy},
    };
    for (POINT side : sides) {
        const POINT at = OntoScreen(side, block, screen);
        if (Fits(at, block, keepClear, screen))
            return at;
    }
    std::optional<POINT> nearest;
    long long nearestDistance = LLONG_MAX;
    for (LONG y = screen.top; y + block.cy <= screen.bottom; y += kSearchStep)
        for (LONG x = screen.left; x + block.cx <= screen.right; x += kSearchStep) {
            if (!Fits({x, y}, block, keepClear, screen))
                continue;
            const long long dx = x - window.right, dy = y - window.top;
            if (dx * dx + dy * dy < nearestDistance) {
                nearestDistance = dx * dx + dy * dy;
                nearest = POINT{x, y};
            }
        }
    return nearest;
}
