#pragma once
// Assets by name: templates (assets/templates/NAME.xml), scenes (assets/scenes/NAME.xml), configuration
// (assets/config/NAME.xml) and the theme (assets/theme.xml). All are XML trees of objects and components:
//
//   <Object name="Tip" size="520 160" anchor="bottom">
//     <TipHandler _Text="#text"/>                       a component: any registered class, its fields as attributes
//     <Include template="kit/CloseButton" anchor="topright" Button.onClick="TipHandler.OnClickClose"/>
//     <Object id="text" anchor="fill" margin="24"><Label style="body" text="@TIP_TEXT"/></Object>
//   </Object>
//
// An <Include> builds another template in place. Its attributes set its root's: object attributes, and
// "Class.field" for a field of one of the root's components. Inside it, <Set id="..."> sets the attributes and
// fields of the included object with that id, and builds its own children under that object:
//
//   <Include template="kit/PopupFrame" id="root">
//     <TipHandler _Text="#text"/>                             any other child goes under the included root
//     <Set id="title" Label.text="@TIP_TITLE"/>               a caption
//     <Set id="close" Button.onClick="#root:TipHandler.OnClickClose"/>   a binding, replacing the template's
//     <Set id="content"><Object id="text"/></Set>            objects added inside
//   </Include>
//
// What an include writes reads the ids of the template it is written in. The ids of an included template are
// reached as "includeId/innerId" (in a <Set> or a "#" reference); when a template's root is itself an <Include>,
// the included ids are its own. An unknown id, class or field is an error with file and line.
//
// Object attributes: name, id, tag, active, anchor (fill, center, top, bottom, left, right, topleft, topright,
// bottomleft, bottomright, hfill-top, hfill-bottom, hfill, vfill-left, vfill-right, vfill, or "minx miny maxx maxy"),
// pivot, pos, size, margin ("all" or "l b r t"), scale, rotation. A component's `style` names a theme style whose
// attributes apply first; `enabled="false"` adds it disabled. Instantiating creates every object, sets every field,
// resolves references, then runs the created and enabled steps, in tree order, before it returns.
#include "engine/Math.h"
#include "engine/Object.h"
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct AssetNode {
    std::string element;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<AssetNode> children;
    std::string file;
    int line = 0;
    const std::string* Attr(std::string_view name) const;
    /// "file:line", for messages about the node.
    std::string Where() const;
};

class Assets {
public:
    explicit Assets(std::string root);
    const std::string& Root() const { return mRoot; }
    std::string PathOf(std::string_view relative) const;

    /// The parsed tree of a template by name ("kit/Button"); throws AssetError.
    std::shared_ptr<const AssetNode> Template(std::string_view name);
    std::shared_ptr<const AssetNode> Scene(std::string_view name);
    std::shared_ptr<const AssetNode> Config(std::string_view name);
    bool HasTemplate(std::string_view name) const;
    /// A template made in code, under a name, in place of a file.
    void Define(std::string_view templateName, std::shared_ptr<const AssetNode> node);
    /// Every template, scene and configuration name, for the check that loads them all.
    std::vector<std::string> List(std::string_view kind) const;

    /// A new instance of a template under `parent` (null: a root of the current scene). Throws AssetError.
    Ref<Object> Instantiate(std::string_view templateName, Ref<Object> parent = nullptr);
    Ref<Object> Instantiate(const AssetNode& node, Ref<Object> parent = nullptr);

    void LoadTheme();
    std::optional<Color> ThemeColor(std::string_view name) const;
    const AssetNode* Style(std::string_view className, std::string_view styleName) const;

    static std::shared_ptr<AssetNode> ParseFile(const std::string& path);
    static std::shared_ptr<AssetNode> ParseText(std::string_view text, const std::string& file);

private:
    std::shared_ptr<const AssetNode> Load(const std::string& kind, std::string_view name);
    std::string mRoot;
    std::map<std::string, std::shared_ptr<const AssetNode>, std::less<>> mCache;
    std::map<std::string, Color, std::less<>> mColors;
    std::map<std::string, AssetNode, std::less<>> mStyles; // "Class/name"
};

} // namespace hv
