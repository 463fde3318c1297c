#pragma once
// Reading this folder's configuration: a field that names a template, and the choice of a row by the template it
// names. (The asset that the app mode names comes from DependencyOr in the app configuration.)
#include "app/config/ApplicationConfig.h"
#include "app/config/ZentConfig.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Registry.h"
#include <optional>
#include <string>
#include <vector>

namespace hv {

inline void ParseTemplateName(std::string_view text, std::string& out, FieldContext& ctx) {
    if (!text.empty() && !Engine::Get().GetAssets().HasTemplate(text))
        ctx.Fail("no template '" + std::string(text) + "'");
    out = std::string(text);
}

/// The first row that `matches` and names a template (`_PrefabRef`); else the first row when it names one.
template <class Row, class Match> std::optional<Row> PickTemplateRow(const std::vector<Row>& rows, Match matches) {
    for (const Row& row : rows)
        if (matches(row) && !row._PrefabRef.empty()) return row;
    if (!rows.empty() && !rows.front()._PrefabRef.empty()) return rows.front();
    return std::nullopt;
}

} // namespace hv
