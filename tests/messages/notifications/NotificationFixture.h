#pragma once
// A messages test with a scene manager whose pop-up and toast canvases are the test canvas, a session, a usable
// network, and a bus listener that records what implicit notifications broadcast.
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "messages/MessagesFixture.h"
#include "messages/notifications/LobbyUpdateNotificationPopupHandler.h"
#include "messages/notifications/NotificationManager.h"
#include "messages/notifications/NotificationNeighbours.h"
#include <string>
#include <vector>

namespace hv::test {

class NotifySceneManager final : public ZentSceneManager {
public:
    static void Describe(Class<NotifySceneManager>& c) { c.Extends<ZentSceneManager>(); }
    void OnCreated() override { ViewController::pInstance()->ZentSceneManager(Ref<ZentSceneManager>(this)); }
    UpdateViewStatus UpdateView(const ViewID*, const Value&) override { return viewAnswer; }
    void AllowAll(bool allow) { mIsAllowedToProcessAuthRequiredNotification = allow; }
    /// InComplete keeps a switch to a view of this scene open until the test completes it.
    UpdateViewStatus viewAnswer = UpdateViewStatus::Complete;
};

/// Records every broadcast of the keys it is given.
class BusRecorder final : public Component, public IBroadcastListner {
public:
    struct Heard {
        BroadcastKeys key;
        std::optional<Args> datas;
    };
    std::vector<Heard> heard;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override {
        heard.push_back({key, datas});
    }
};

class NotificationTest : public MessagesTest {
protected:
    void SetUp() override {
        MessagesTest::SetUp();
        NotificationNeighbours::Reset();
        NotificationMessage::ResetConfig();
        UserProperty::NotificationBubbleCountList.reset();
        UserProperty::FeaturesUnreadOrProgressLevelList.reset();
        auto object = W().Create("SceneManager");
        scene = object->Add<NotifySceneManager>();
        scene->_PopupCanvas = canvas;
        scene->_ToastCanvas = canvas;
        recorder = W().Create("Recorder")->Add<BusRecorder>();
        BroadcastManager::AddListener(Ref<Component>(recorder.Get()),
                                      {BroadcastKeys::LevelXp, BroadcastKeys::ChipBalance, BroadcastKeys::Gifting,
                                       BroadcastKeys::OnlineStatus, BroadcastKeys::SpinWallet});
        manager = NotificationManager::Instance();
        Frames(1);
    }
    void TearDown() override {
        NotificationNeighbours::Reset();
        NotificationMessage::ResetConfig();
        MessagesTest::TearDown();
    }

    /// A notification text: key, kind, view type, priority and the rest of "notif" as raw JSON members.
    static std::string Text(const std::string& key, int type, const std::string& more = "") {
        return R"({"uuid":"u-1","notif":{"key":")" + key + R"(","typ":)" + std::to_string(type) + R"(,"vtyp":"T1")" +
               (more.empty() ? "" : "," + more) + "}}";
    }
    static std::string News(const std::string& heading, int priority = 1) {
        return Text(
            "LOBBY_UPDATE", 0,
            R"("priority":)" + std::to_string(priority) + R"(,"detail":{"cont":[{"title":[")" + heading +
                R"("],"msg":["Fresh games are in."],"btn":[{"txt":"Play","cmd":"CLOSE","acont":{"vid":"LOBBY"}}]}]})");
    }
    void Push(const std::string& text) { manager->NotifcationHandler(text, NotificationOrigin::Rts); }
    /// The heading of the news pop-up on screen, or "<none>".
    std::string OnScreen() {
        auto popup = canvas->FindDeep("LobbyUpdatePopup", false);
        if (!popup) return "<none>";
        return popup->FindDeep("Heading")->Get<Label>()->Shown();
    }
    ViewControllerStatus Navigator() { return ViewController::pInstance()->Status(); }
    void Broadcast(BroadcastKeys key, std::optional<Args> datas = std::nullopt) {
        BroadcastManager::BroadcastMessage(key, datas);
    }
    void CloseNews() {
        auto popup = canvas->FindDeep("LobbyUpdatePopup", false);
        ASSERT_TRUE(popup);
        popup->Get<LobbyUpdateNotificationPopupHandler>()->OnClickDefaultCloseButton();
        Frames(2);
    }

    Ref<NotifySceneManager> scene;
    Ref<BusRecorder> recorder;
    Ref<NotificationManager> manager;
};

} // namespace hv::test
