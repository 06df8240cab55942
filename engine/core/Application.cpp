/*
 * Holds the one game object in a function-local static, made on first use, so callers need not
 * care about initialisation order.
 */
#include "engine/core/Application.h"

#include "engine/core/Immortal.h"

namespace vx {
namespace {

std::unique_ptr<Application>& installed() {
    static Immortal<std::unique_ptr<Application>> application;
    return *application;
}

}  // namespace

void Application::install(std::unique_ptr<Application> application) {
    installed() = std::move(application);
}

Application* Application::get() {
    return installed().get();
}

}  // namespace vx
