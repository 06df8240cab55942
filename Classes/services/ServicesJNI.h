#pragma once

#include "Classes/services/JavaObject.h"
#include "Classes/services/Singleton.h"

// The native halves of the services other than ads. Each is little more than its method table.

class AnalyticsJNI : public JavaObject, public Singleton<AnalyticsJNI> {
    friend Singleton;
    AnalyticsJNI();
};

class SystemFunctionJNI : public JavaObject, public Singleton<SystemFunctionJNI> {
public:
    void endSession();

private:
    friend Singleton;
    SystemFunctionJNI();
};

class MoreGamesJNI : public JavaObject, public Singleton<MoreGamesJNI> {
    friend Singleton;
    MoreGamesJNI();
};

class NewsBlastJNI : public JavaObject, public Singleton<NewsBlastJNI> {
    friend Singleton;
    NewsBlastJNI();
};

class PermissionJNI : public JavaObject, public Singleton<PermissionJNI> {
    friend Singleton;
    PermissionJNI();
};

/// The native half of the older bridge, behind `BQSystemFunction`.
class SystemFunctionManager : public JavaObject, public Singleton<SystemFunctionManager> {
    friend Singleton;
    SystemFunctionManager();

    void logMissingClass() const override;
    void logMissingMethod(const JavaMethod& method) const override;
};
