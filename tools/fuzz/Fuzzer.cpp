#include "tools/fuzz/Fuzzer.h"

#include <fstream>

#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "tools/players/Player.h"

using namespace vx;

Fuzzer::Fuzzer(const FuzzedReader& reader) : reader(reader), seeds(reader.getSeeds()) {}

std::string Fuzzer::makeCase(unsigned seed, unsigned number) const {
    Mutator mutator(seed, number);
    const std::string& donor = mutator.oneOf(seeds);
    return mutator.mutate(mutator.oneOf(seeds), donor, reader.syntax);
}

bool Fuzzer::run(const std::string& bytes) {
    Scene* scene = Scene::create();
    scene->enablePhysics();
    stage().replace(scene);
    Player().step();
    std::ofstream(getCasePath(), std::ios::binary) << bytes;
    return reader.use(getCasePath());
}

std::string Fuzzer::getCasePath() const {
    return files().getWritablePath() + reader.fileName;
}
