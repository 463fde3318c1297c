#pragma once
// Fills a progress bar by a fixed step a frame, then removes itself. Without a bar it removes itself at once.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class ProgressBar;

class PreLoaderProgressBar : public Component {
public:
    static void Describe(Class<PreLoaderProgressBar>& c);
    Ref<ProgressBar> _ProgressBar;
    float _Speed = 0.004f; // added a frame; the owner may change it while it runs

    void OnFirstFrame() override;

private:
    Task Fill();
};

} // namespace hv
