// The table of clip classes by name.
#include "ClassRegistry.h"

#include "Clip.h"

namespace rt {

// Keeps one table from class name to factory and required child paths, built on first use so that
// registrations during static initialisation find it ready.
ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::addFactory(const std::string& className, Factory factory,
                               std::vector<std::string> requiredChildren) {
    // Registering a name again replaces both its factory and its child list.
    classes_[className] = Entry{std::move(factory), std::move(requiredChildren)};
}

bool ClassRegistry::has(const std::string& className) const {
    return classes_.count(className) != 0;
}

std::shared_ptr<Clip> ClassRegistry::create(const std::string& className) const {
    auto it = classes_.find(className);
    if (it == classes_.end() || !it->second.factory)
        return nullptr;
    return it->second.factory();
}

const std::vector<std::string>&
ClassRegistry::requiredChildren(const std::string& className) const {
    // Static, so the reference returned for an unknown name stays valid.
    static const std::vector<std::string> none;
    auto it = classes_.find(className);
    return it == classes_.end() ? none : it->second.required;
}

} // namespace rt
