#include "Classes/libs/runtimetool/tool_core/RuntimeFactory.h"

using namespace vx;

void RuntimeFactory::registRuntime(const std::string& className, Creator creator) {
    creators.emplace(className, creator);
}

Ref* RuntimeFactory::getRuntimeByName(const std::string& className) const {
    const auto found = creators.find(className);
    return found == creators.end() ? nullptr : found->second();
}

CreateDynamic::CreateDynamic(const std::string& className, RuntimeFactory::Creator creator) {
    RuntimeFactory::getInstance()->registRuntime(className, creator);
}
