#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

/// A node's class, without its namespace.
std::string getTypeName(const vx::Node& node);

/// What a label or text widget shows; nothing for other nodes.
std::optional<std::string> getTextOf(const vx::Node& node);

/// The node and everything below it, as `vexal-drive` reports it.
nlohmann::json describeTree(vx::Node& node);

/// Every node of the running scene, parents before their children.
std::vector<vx::Node*> getRunningNodes();

/// The topmost visible node of that name, in the running scene or else `within` a node; or null.
vx::Node* findTopmost(const std::string& name, vx::Node* within = nullptr);

/// The dialog that lies over all others, or null.
vx::Node* findTopPopup();

/// Whether no fade is under way and no loading cover shows.
bool isSettled();

/// The running nodes that are a `T`.
template <class T>
std::vector<T*> findAll() {
    std::vector<T*> found;
    for (vx::Node* node : getRunningNodes()) {
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
}

/// The first of them, or null.
template <class T>
T* findFirst() {
    const std::vector<T*> found = findAll<T>();
    return found.empty() ? nullptr : found.front();
}
