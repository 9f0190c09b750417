#include "framework/windows/WindowMap.h"

#include <mutex>
#include <unordered_map>

namespace {
std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

std::unordered_map<HWND, CWnd*>& Objects()
{
    static std::unordered_map<HWND, CWnd*> objects;
    return objects;
}
} // namespace

void WindowMap::Add(HWND window, CWnd* object)
{
    std::lock_guard lock(Lock());
    Objects()[window] = object;
}

void WindowMap::Remove(HWND window)
{
    std::lock_guard lock(Lock());
    Objects().erase(window);
}

CWnd* WindowMap::Find(HWND window)
{
    std::lock_guard lock(Lock());
    const auto found = Objects().find(window);
    return found == Objects().end() ? nullptr : found->second;
}
