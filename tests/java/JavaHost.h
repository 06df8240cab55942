#pragma once

#include <jni.h>

#include <functional>
#include <string>
#include <vector>

/// The phone's side of the bridge, on a real JVM that checks every JNI call. While a `JavaHost`
/// lives, every service is handed over; any warning of the JVM fails the test.
///
/// Services go by their Java class ("CrosspromoAdsJni"), methods by "CrosspromoAdsJni.show". All
/// that Java does here happens on another thread than the test's, and is over when the call
/// returns.
class JavaHost {
public:
    using Calls = std::vector<std::string>;

    JavaHost();
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;
    ~JavaHost();

    /// The calls that arrived since the last time, such as "BannerAdsJni.setVisible(true)".
    Calls takeCalls();
    /// What the method returns from now on, in place of false, 0 or null.
    void answer(const std::string& method, const std::string& value);

    /// Has the service call one of its natives.
    void report(const std::string& service, const std::string& native,
                std::vector<std::string> arguments = {});
    /// `kind` is "Crosspromo", "Interstitial", "Rewarded", "Banner" or "Rect".
    void openAd(const std::string& kind);
    void closeAd(const std::string& kind);

    /// Runs any command of TestHost.java, given as its name and its arguments.
    std::string perform(const std::vector<std::string>& command);
    void onJavaThread(const std::function<void(JNIEnv*)>& work);

    /// What the JVM has printed since the last time; taking it keeps it from failing the test.
    std::string takeWarnings();
};
