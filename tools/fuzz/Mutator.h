#pragma once

#include <random>
#include <string>

/// Damages files at random, and always in the same way for the same seed and case.
class Mutator {
public:
    /// What it knows of a file, so that the damage gets past the first checks of a reader.
    enum class Syntax { Bytes, Png, Text, Json, Xml };

    Mutator(unsigned seed, unsigned caseNumber);

    /// Damages a sound file a few times. `donor` is another one, from which parts may be taken.
    std::string mutate(std::string file, const std::string& donor, Syntax syntax);

    /// From 0 to `count` - 1.
    std::size_t below(std::size_t count) { return generator() % count; }
    template <class List>
    const auto& oneOf(const List& list) {
        return list[below(std::size(list))];
    }

private:
    void damageBytes(std::string& file, const std::string& donor);
    void damagePng(std::string& file);
    void damageWords(std::string& file, const std::string& donor);
    void damageJson(std::string& file, const std::string& donor);
    void damageXml(std::string& file);
    /// How often to repeat something of this many bytes: mostly once, and now and then very often.
    std::size_t pickCopies(std::size_t bytes);

    std::mt19937 generator;
};
