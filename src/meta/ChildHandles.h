#pragma once
// Handles to every T on an object and below it (switched off or not), in
// tree order: how a table finds its rows and slots when it wakes.

#include "platform/GameObject.h"
#include "platform/Handle.h"

#include <vector>

namespace lw {

template <class T> std::vector<Handle<T>> ChildHandles(const GameObject& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren<T>(found, true);
    std::vector<Handle<T>> handles;
    handles.reserve(found.size());
    for (T* c : found)
        handles.push_back(Handle<T>(c));
    return handles;
}

} // namespace lw
