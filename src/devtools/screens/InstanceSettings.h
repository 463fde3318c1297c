#pragma once
// The settings that the instance switcher may read and write, named by class and property: the service base
// addresses, the asset repository's address and version, and the developer switches. Nothing else can be reached
// through it. Text settings read and write as text, switches as "true" or "false".
//
// Contract:
//  - Read() gives nothing for a setting outside the table.
//  - Write() answers false, and changes nothing, for a setting outside the table or a refused value: an address
//    that is neither https nor plain http to this machine, or a switch that is not "true" or "false". An empty
//    address puts the edition's own address back.
//  - After a write the network layer uses the addresses at once (Apply).
#include <optional>
#include <string>
#include <string_view>

namespace hv {

class InstanceSettings {
public:
    enum class Kind { Address, Text, Switch };
    static constexpr const char* kClassName = "ApplicationProperty";

    static std::optional<Kind> KindOf(std::string_view className, std::string_view property);
    static std::optional<std::string> Read(std::string_view className, std::string_view property);
    static bool Write(std::string_view className, std::string_view property, const std::string& value);
    /// Whether Write would take the value (without writing it).
    static bool Accepts(std::string_view className, std::string_view property, const std::string& value);
    /// Points the network layer's service table at the addresses now in use.
    static void Apply();
};

} // namespace hv
