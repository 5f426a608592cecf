#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace vb {

// One remote-configuration value as the SDK hands it out, readable as a number, a flag or text.
// A key no configuration provides reads as 0, false and "" (source STATIC).
class RemoteValue {
public:
    enum class Source { STATIC, DEFAULT, REMOTE };

    RemoteValue() = default;
    RemoteValue(nlohmann::json value, Source source) : _value(std::move(value)), _source(source) {}

    [[nodiscard]] double DoubleValue() const;
    [[nodiscard]] int64_t LongValue() const;
    [[nodiscard]] bool BooleanValue() const;
    [[nodiscard]] std::string StringValue() const;
    [[nodiscard]] Source GetSource() const { return _source; }

private:
    nlohmann::json _value;
    Source _source = Source::STATIC;
};

}  // namespace vb
