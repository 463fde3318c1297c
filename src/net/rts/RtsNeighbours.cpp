#include "net/rts/RtsNeighbours.h"

namespace hv {

namespace {
RtsNeighbours& Instance() {
    static RtsNeighbours neighbours;
    return neighbours;
}

std::string Lookup(const std::map<std::string, std::string>& map, const std::string& key) {
    auto found = map.find(key);
    return found == map.end() ? std::string() : found->second;
}
} // namespace

RtsNeighbours& RtsNeighbours::Get() { return Instance(); }

void RtsNeighbours::Reset() { Instance() = RtsNeighbours(); }

std::string RtsNeighbours::Preference(const std::string& key) const { return Lookup(preferences, key); }

std::string RtsNeighbours::AvatarS3Path() const {
    return Lookup(constants, "S3_ROOT") + Lookup(constants, "FOLDER_PATH") + Lookup(constants, "METHOD_AVATAR");
}

} // namespace hv
