/*
 * Builds the sound tables from config elements and hands out the config in force. ReadChild sorts
 * "Item" and "Background" children into two lists and leaves the rest to the base class. Current
 * prefers what Override has set over the application's own config. ParseSoundList makes the same
 * entries as "Background" rows, but from one line of text.
 */
#include "media/sound/ZentSoundConfig.h"

#include "app/config/ApplicationConfig.h"

namespace hv {
namespace {
// Returned by reference, so Override writes the very pointer that Current reads.
std::shared_ptr<const ZentSoundConfig>& Overridden() {
    static std::shared_ptr<const ZentSoundConfig> config;
    return config;
}
} // namespace

// The free text wins over the enum key; with neither, the key is empty.
std::string ZentSoundProperty::ItemKey() const {
    if (!SoundKey.empty()) return SoundKey;
    return Key == ZentSoundKeys::None ? std::string() : ToString(Key);
}

void ZentSoundConfig::Describe(ConfigClass<ZentSoundConfig>& c) { c.Field("Keys", &ZentSoundConfig::Keys); }
HV_CONFIG(ZentSoundConfig);

void ZentSoundConfig::ReadChild(const AssetNode& child) {
    if (child.element == "Item") {
        ZentSoundItem item;
        std::string clip;
        ConfigTypes::ReadRow({{"_Key", [&](std::string_view t, FieldContext&) { item._Key = std::string(t); }},
                              {"_AudioClip", [&](std::string_view t, FieldContext&) { clip = std::string(t); }},
                              {"_Volume", [&](std::string_view t,
                                              FieldContext& ctx) { FieldTraits<float>::Parse(t, item._Volume, ctx); }}},
                             child);
        // Looked up once the whole row is read. A name without a file leaves the clip null, but
        // the item is kept with its key and volume.
        item._AudioClip = AudioClips::Find(clip);
        _SoundItems.push_back(std::move(item));
        return;
    }
    if (child.element == "Background") {
        ZentSoundProperty entry;
        ConfigTypes::ReadRow({{"SoundKey", [&](std::string_view t, FieldContext&) { entry.SoundKey = std::string(t); }},
                              {"Key", [&](std::string_view t,
                                          FieldContext& ctx) { FieldTraits<ZentSoundKeys>::Parse(t, entry.Key, ctx); }},
                              {"IsLoop", [&](std::string_view t,
                                             FieldContext& ctx) { FieldTraits<bool>::Parse(t, entry.IsLoop, ctx); }}},
                             child);
        _BackgroundSoundItems.push_back(std::move(entry));
        return;
    }
    ZentConfig::ReadChild(child);
}

// Null when the application has no dependencies or they name no sound config, so callers must
// check.
std::shared_ptr<const ZentSoundConfig> ZentSoundConfig::Current() {
    if (auto& config = Overridden()) return config;
    auto dependencies = ApplicationConfig::Instance().Dependencies();
    if (!dependencies || !dependencies->_SoundConfig) return nullptr;
    return dependencies->_SoundConfig->LoadConfig<ZentSoundConfig>();
}

// Passing null ends the override, and Current goes back to the application's config.
void ZentSoundConfig::Override(std::shared_ptr<const ZentSoundConfig> config) { Overridden() = std::move(config); }

// Rows are split at ";", and a trailing "*" marks a loop: "x*;y" gives x looping, then y once. A
// row that parses as a ZentSoundKeys value fills Key, any other fills SoundKey. Empty rows,
// including a lone "*", are dropped.
std::vector<ZentSoundProperty> ParseSoundList(std::string_view text) {
    std::vector<ZentSoundProperty> list;
    while (!text.empty()) {
        auto end = text.find(';');
        auto row = text.substr(0, end);
        ZentSoundProperty entry;
        if (row.ends_with('*')) {
            entry.IsLoop = true;
            row.remove_suffix(1);
        }
        if (auto key = Parse<ZentSoundKeys>(row); key && !row.empty())
            entry.Key = *key;
        else
            entry.SoundKey = std::string(row);
        if (!row.empty()) list.push_back(std::move(entry));
        // Must come before the removal: npos + 1 wraps to 0, which would remove nothing and repeat
        // the last row forever.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return list;
}

} // namespace hv
