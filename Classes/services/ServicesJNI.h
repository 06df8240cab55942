#pragma once

#include "Classes/libs/SingleTon.h"
#include "Classes/services/JavaObject.h"

// The native halves of the services other than ads. Each is little more than its method table.

class AnalyticsJNI : public JavaObject, public SingleTon<AnalyticsJNI> {
    friend SingleTon;
    AnalyticsJNI();
};

class SystemFunctionJNI : public JavaObject, public SingleTon<SystemFunctionJNI> {
public:
    void endSession();

private:
    friend SingleTon;
    SystemFunctionJNI();
};

class MoreGamesJNI : public JavaObject, public SingleTon<MoreGamesJNI> {
    friend SingleTon;
    MoreGamesJNI();
};

class NewsBlastJNI : public JavaObject, public SingleTon<NewsBlastJNI> {
    friend SingleTon;
    NewsBlastJNI();
};

class PermissionJNI : public JavaObject, public SingleTon<PermissionJNI> {
    friend SingleTon;
    PermissionJNI();
};

/// The native half of the older bridge, behind `BQSystemFunction`.
class SystemFunctionManager : public JavaObject, public SingleTon<SystemFunctionManager> {
    friend SingleTon;
    SystemFunctionManager();

    void logMissingClass() const override;
    void logMissingMethod(const JavaMethod& method) const override;
};
