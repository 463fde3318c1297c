#pragma once
// Makes the link and push receivers and tells the platform's plugins where to send links, pushes and tokens.
namespace hv {

class IPluginBridge;

class LinksStartup {
public:
    static void Start(IPluginBridge* bridge);
};

} // namespace hv
