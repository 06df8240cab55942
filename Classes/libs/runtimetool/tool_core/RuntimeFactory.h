#pragma once

#include <string>
#include <unordered_map>

#include "Classes/libs/SingleTon.h"
#include "engine/core/Ref.h"

/// Makes the effects and logics that the tools tables name by their class names.
class RuntimeFactory : public SingleTon<RuntimeFactory> {
public:
    using Creator = vx::Ref* (*)();

    /// The first registration of a name wins.
    void registRuntime(const std::string& className, Creator creator);
    /// A new object every time; null, silently, for a name that is not registered.
    vx::Ref* getRuntimeByName(const std::string& className) const;

private:
    static constexpr std::size_t BUCKET_HINT = 10;

    std::unordered_map<std::string, Creator> creators{BUCKET_HINT};
};

/// Registers one class while the library loads.
struct CreateDynamic {
    CreateDynamic(const std::string& className, RuntimeFactory::Creator creator);
};

/// Registers `Class::createRuntime` under the class's own name.
#define REGISTER_RUNTIME(Class) \
    const CreateDynamic Class##Registration(#Class, Class::createRuntime)
