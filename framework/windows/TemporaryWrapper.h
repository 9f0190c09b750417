#pragma once
#include <memory>
#include <unordered_map>

// The non-owning wrapper a FromHandle hands out for a handle the caller does not own: one per handle value
// and thread, kept for the thread's life. A handle value the system reuses gets the same wrapper back, so the
// table stays as small as the handle space. Wrapper needs Attach and Detach; a null handle gives nullptr.
template <typename Wrapper, typename Handle>
Wrapper* TemporaryWrapper(Handle handle)
{
    struct Release
    {
        void operator()(Wrapper* wrapper) const
        {
            wrapper->Detach();
            delete wrapper;
        }
    };
    if (!handle)
        return nullptr;
    thread_local std::unordered_map<Handle, std::unique_ptr<Wrapper, Release>> wrappers;
    auto& wrapper = wrappers[handle];
    if (!wrapper)
        wrapper.reset(new Wrapper);
    wrapper->Detach(); // the caller may have deleted or swapped what it was given
    wrapper->Attach(handle);
    return wrapper.get();
}
