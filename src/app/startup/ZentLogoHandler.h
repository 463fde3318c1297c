#pragma once
// Chooses the logo of the first icon set when it is created: with two or more logo items, only those of Set1 show;
// with fewer there is no choice to make and nothing changes. In a scene: _LogoItems="0 #logoA; 1 #logoB".
#include "engine/Registry.h"
#include <vector>

namespace hv {

class ZentLogoHandler final : public Component {
public:
    enum class IconSet { Set1 = 0, Set2 = 1, Set3 = 2 };
    struct LogoItem {
        IconSet Mode = IconSet::Set1;
        Ref<Object> LogoGO;
    };
    static void Describe(Class<ZentLogoHandler>& c);

    std::vector<LogoItem> _LogoItems;

    void OnCreated() override;
};

template <> struct FieldTraits<ZentLogoHandler::LogoItem> {
    static void Parse(std::string_view text, ZentLogoHandler::LogoItem& out, FieldContext& ctx);
};

} // namespace hv
