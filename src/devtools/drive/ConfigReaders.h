#pragma once
// Registers the readers of configuration that the client reads with code of its own (see ConfigLoader::AddReader).
namespace hv {

class ConfigReaders {
public:
    static void AddAll();
};

} // namespace hv
