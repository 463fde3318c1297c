#pragma once
// Begins, stops, rewinds and resumes a list of tweens together; their own delays stagger them.
//
//   <ZtUITweenSequence tweenSequence="#title;#panel;#button" testSequenceOnStart="true"/>
#include "engine/Registry.h"
#include <string>
#include <vector>

namespace hv {

class ZtUITweenBase;

class ZtUITweenSequence : public Component {
public:
    static void Describe(Class<ZtUITweenSequence>& c);

    std::string sequenceName;
    bool testSequenceOnStart = false;
    std::vector<Ref<ZtUITweenBase>> tweenSequence;

    void BeginSequence();
    void StopSequence();
    void ResetSequence();
    void ResumeSequence();
    void ResetAndPlaySequence();
    void OnFirstFrame() override;

private:
    template <class F> void Each(F&& fn);
};

} // namespace hv
