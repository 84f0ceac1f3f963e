/*
 * Passes the calls for registering, listing, loading and copying templates straight to the one
 * SceneGraph, which holds the templates and the objects built from them; no state is kept here.
 */
#include "engine/scene/Resources.h"

#include "engine/scene/SceneGraph.h"

namespace engine {

void Resources::Register(std::string path, Object::Builder build) {
    SceneGraph::Get().RegisterTemplate(std::move(path), std::move(build));
}

std::vector<std::string> Resources::List(std::string_view prefix) {
    return SceneGraph::Get().TemplatePaths(prefix);
}

Ref<Object> Resources::LoadObject(std::string_view path) {
    return SceneGraph::Get().LoadTemplate(path);
}

Object& Instantiate(const Object& original, const Spawn& spawn) {
    return SceneGraph::Get().Instantiate(original, spawn);
}

} // namespace engine
