#include "engine/core/Track.h"

#include <algorithm>
#include <array>

#include "engine/core/Immortal.h"
#include "engine/core/Trace.h"

namespace vx {
namespace {

using Jobs = std::vector<std::shared_ptr<Job>>;

Jobs& jobsOf(Track::Pass pass) {
    static Immortal<std::array<Jobs, 2>> all;
    return (*all)[static_cast<int>(pass)];
}

/// As a trace shows it: what kind, whose, and under which key.
std::string nameOf(const Job& job, Track::Pass pass, const Ref* owner) {
    std::string name = pass == Track::Pass::Timers ? "timer" : "action";
    if (owner) name += " of " + Trace::nameOf(typeid(*owner));
    if (!job.key.empty()) name += " " + job.key;
    return name;
}

}  // namespace

Track::~Track() {
    cancelAll();
    for (Job* job : jobs) job->track = nullptr;
}

bool Track::has(const std::string& key) const {
    return std::ranges::any_of(jobs, [&](Job* job) { return !job->stopped && job->key == key; });
}

bool Track::isEmpty() const {
    return std::ranges::all_of(jobs, &Job::stopped);
}

void Track::cancel(const std::string& key) {
    for (Job* job : jobs) {
        if (job->key == key) job->stop();
    }
}

void Track::cancelAll() {
    for (Job* job : jobs) job->stop();
}

void Track::add(std::shared_ptr<Job> job) {
    job->track = this;
    jobs.push_back(job.get());
    jobsOf(pass).push_back(std::move(job));
}

void Track::runPass(Pass pass) {
    Jobs& all = jobsOf(pass);
    // By index: a job may add others. None is taken out before all have had their turn.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        Job& job = *all[i];
        if (job.stopped || job.track->paused) continue;
        const RefPtr<const Ref> keptAlive = job.track->owner;
        const TraceZone zone([&] { return nameOf(job, pass, job.track->owner); });
        job.step();
    }

    // Destroyed only once the list is whole again: what a job captured may have jobs of its own.
    Jobs ended;
    std::erase_if(all, [&](const std::shared_ptr<Job>& job) {
        if (!job->stopped) return false;
        if (job->track) std::erase(job->track->jobs, job.get());
        ended.push_back(job);
        return true;
    });
}

void Track::cancelPass(Pass pass) {
    while (!jobsOf(pass).empty()) {
        for (const auto& job : jobsOf(pass)) job->stop();
        runPass(pass);
    }
}

}  // namespace vx
