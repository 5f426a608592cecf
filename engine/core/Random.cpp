/*
 * One process-wide generator serves every draw, so the order of calls decides which caller gets
 * which number. It starts from a constant seed, which makes a run that never calls Seed repeatable
 * too.
 */
#include "engine/core/Random.h"

namespace vb {

namespace {
// splitmix64 seeding a xoshiro256** generator: small, fast and identical everywhere.
struct Generator {
    uint64_t s[4];
    explicit Generator(uint64_t seed) { Seed(seed); }
    // Spreads one seed over the four state words. The mixing also keeps them from all being zero,
    // a state from which xoshiro would give nothing but zeros.
    void Seed(uint64_t seed) {
        for (auto& word : s) {
            seed += 0x9e3779b97f4a7c15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            word = z ^ (z >> 31);
        }
    }
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t Next() {
        uint64_t result = Rotl(s[1] * 5, 7) * 9;
        uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};
Generator& TheGenerator() {
    static Generator generator(0x5eed);
    return generator;
}
}  // namespace

void Random::Seed(uint64_t seed) {
    TheGenerator().Seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range draws nothing, so the sequence does not move on.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, because the distance between two ints can exceed an int: from -2147483648 to
    // 2147483647 it is 4294967295.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(TheGenerator().Next() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // 24 random bits over 2^24 - 1, so both ends are reachable.
    return static_cast<float>(TheGenerator().Next() >> 40) / 16777215.0f;
}

}  // namespace vb
