#pragma once
// A widget test whose canvas takes alerts and the status dialog, with the router and the network state recorded, and
// fresh process statics (the configuration of the app mode, the queue of alerts).
#include "app/core/ProcessStatics.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "messages/StatusDialog.h"
#include "net/NetNeighbours.h"
#include <string>
#include <vector>

namespace hv::test {

class MessagesTest : public WidgetTest {
protected:
    void SetUp() override {
        ProcessStatics::ResetAll();
        WidgetTest::SetUp();
        draw.reset();
        draw = std::make_unique<DrawServices>(gpu, fonts, flat, E().GetAssets().PathOf("art"));
        MessagesNeighbours::Reset();
        auto& n = MessagesNeighbours::Get();
        n.alertDialogActionListener = [this](const std::shared_ptr<AlertDialogInfo>& info) {
            routed.push_back(info->command);
        };
        n.setNetworkInactive = [this] { ++inactiveCalls; };
    }
    void TearDown() override {
        MessagesNeighbours::Reset();
        NetNeighbours::Reset();
        WidgetTest::TearDown();
        ProcessStatics::ResetAll();
    }

    /// The object of that name in the alert on screen, or an empty reference.
    Ref<Object> InAlert(const std::string& name) const {
        auto alert = AlertDialog::Current();
        return alert ? alert->Owner()->FindDeep(name, false) : nullptr;
    }
    std::string AlertText(const std::string& name) const {
        auto o = InAlert(name);
        auto label = o ? o->GetInChildren<Label>(false) : nullptr;
        return label ? label->Shown() : "";
    }
    /// Taps the named button of the alert on screen through the pointer, as a player would.
    void TapInAlert(const std::string& name) {
        auto o = InAlert(name);
        ASSERT_TRUE(o) << "no visible " << name;
        Tap(o);
    }
    /// A server alert with these buttons.
    static std::shared_ptr<AlertDialogInfo> ServerAlert(const std::string& text, const std::string& actionsJson) {
        return AlertDialogInfo::ParseFromJSONData(R"({"alert":{"type":"error","message":{"code":"1002","value":")" +
                                                  text + R"(","actions":)" + actionsJson + "}}}");
    }

    FlatPictures flat;
    std::vector<std::string> routed;
    int inactiveCalls = 0;
};

} // namespace hv::test
