// Binds clip classes to scene symbols by class name, and lists the children each class needs.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Clip;

class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;

    static ClassRegistry& instance();

    // `requiredChildren` are dotted instance paths that the scene must place under the symbol;
    // the scene loader reports a symbol bound to the class that lacks one.
    template <class T>
    void add(const std::string& className, std::vector<std::string> requiredChildren = {}) {
        addFactory(className, [] { return std::make_shared<T>(); }, std::move(requiredChildren));
    }
    void addFactory(const std::string& className, Factory factory,
                    std::vector<std::string> requiredChildren = {});

    bool has(const std::string& className) const;
    std::shared_ptr<Clip> create(const std::string& className) const;
    const std::vector<std::string>& requiredChildren(const std::string& className) const;

private:
    struct Entry {
        Factory factory;
        std::vector<std::string> required;
    };
    std::map<std::string, Entry> classes_;
};

} // namespace rt
